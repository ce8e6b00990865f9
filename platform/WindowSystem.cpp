#include "platform/WindowSystem.h"

#include <QString>

WindowSystem WindowSystem::ofPlatform(const QString& platformName)
{
    WindowSystem system;
    // "wayland", "wayland-egl", "wayland-brcm"...
    if (platformName.startsWith(QLatin1String("wayland"))) {
        system.placesWindows = false;
        system.keepsAbove = false;
        system.reportsMinimize = false;
        system.activatesByToken = true;
    }
    return system;
}
