#pragma once

#include <QImage>
#include <QString>

namespace PngImage {

// A PNG file read by Qt's own decoder. Left to guess, the image reader loads
// every image-format plugin (JPEG, GIF, SVG...) to ask whether it reads
// "png", which costs a start-up several libraries it never uses. A file that
// is not a PNG gives a null image.
QImage read(const QString& path);

} // namespace PngImage
