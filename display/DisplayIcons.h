#pragma once

#include <QIcon>
#include <QString>

// The window, notification-area and button pictures of the program.
namespace DisplayIcons {

// "MAINICON": the application's icon, 16 and 32 pixels.
QIcon appIcon();
// Icon resource 1000, the notification-area picture (16 pixels).
QIcon trayIcon();
// A button picture with its greyed look for the disabled state; name is
// "AlarmButton", "SetupButton", "HelpButton" or "AnnounceButton".
QIcon buttonIcon(const QString& name);
// The scalable application picture, ":/icons/polyhora.svg".
QString appIconSvgPath();

} // namespace DisplayIcons
