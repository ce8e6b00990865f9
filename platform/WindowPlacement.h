#pragma once

class QWidget;

namespace WindowPlacement {

// Places a window in the middle of its screen's free area. Before the window
// is first mapped its frame is not known: the client size stands in for it.
void centreOnScreen(QWidget& window);

} // namespace WindowPlacement
