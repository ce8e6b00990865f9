#pragma once

#include <QFont>

// The windows' typeface, "MS Sans Serif", does not exist on most desktops:
// the name is kept, and the closest sans-serif face stands in for it.
namespace WindowFonts {

// Maps "MS Sans Serif" to a face of about its width where one is installed,
// so that texts fit their places. Call once at start.
void installSubstitutes();

QFont sansSerif(int pixelSize, bool bold = false);
// The windows' face at a size in points.
QFont byPoints(int pointSize, bool bold = false);
// The face and size every window of the program uses.
QFont dialogFont();

} // namespace WindowFonts
