#pragma once

class QString;
class QWidget;

namespace WindowActivation {

// Raises a shown window and asks for the focus. A Wayland compositor grants
// it only with an activation token that stems from the user's own action: a
// launcher's, handed on by a later start, is passed to the toolkit here.
// Without one, the toolkit uses what it already holds (the token a tray
// host hands over with a click on the icon). On Wayland a window just shown
// is activated once it is on screen, where the compositor can find it.
void raiseAndActivate(QWidget& window, const QString& activationToken);

} // namespace WindowActivation
