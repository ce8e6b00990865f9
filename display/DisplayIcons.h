#pragma once

#include <QIcon>
#include <QString>

#include <array>

// The window, notification-area and button pictures of the program.
namespace DisplayIcons {

// The pixel sizes both icons come in: what panels and notification areas
// ask for, and 64 for their doubled pixels.
inline constexpr std::array<int, 6> IconSizes = {16, 22, 24, 32, 48, 64};

// "MAINICON": the application's icon, a clock on a dark square.
QIcon appIcon();
// Icon resource 1000, the notification-area picture: a white clock face
// with blue hour marks.
QIcon trayIcon();
// A button picture with its greyed look for the disabled state; name is
// "AlarmButton", "SetupButton", "HelpButton" or "AnnounceButton".
QIcon buttonIcon(const QString& name);
// The scalable application picture, ":/icons/polyhora.svg".
QString appIconSvgPath();
// The scalable notification-area picture, ":/icons/polyhora-tray.svg".
QString trayIconSvgPath();

} // namespace DisplayIcons
