#pragma once

#include "platform/WindowSystem.h"

#include <functional>
#include <memory>

class Autostart;
class Clock;
class FileChooser;
class FontChooser;
class HelpViewer;
class MessageBoxes;
class ModalRunner;
class ModuleLoader;
class Notifications;
class QWidget;
class Registry;
class ShellIcon;
class Sound;
class TickSource;
class UiWake;

// The platform services the program runs on. The program entry builds the
// real ones; tests hand in doubles. Nothing here is owned.
struct Services
{
    Clock* clock = nullptr;
    Registry* registry = nullptr;
    ModuleLoader* modules = nullptr;
    Sound* sound = nullptr;
    MessageBoxes* messages = nullptr;
    HelpViewer* help = nullptr;
    FileChooser* files = nullptr;
    // How every dialog of the program is run modally.
    ModalRunner* modal = nullptr;
    // The desktop's notifications (the alarm's, while the window is out of
    // sight).
    Notifications* notifications = nullptr;
    // Whether the clock starts with the desktop session.
    Autostart* autostart = nullptr;
    // What the windowing system lets the windows do.
    WindowSystem windowSystem;
    // The notification area, tied to the window whose taskbar entry it hides.
    std::function<std::unique_ptr<ShellIcon>(QWidget* appWindow)> makeShellIcon;
    // The font chooser of the display settings dialog, shown over that dialog.
    std::function<std::unique_ptr<FontChooser>(QWidget* parent)> makeFontChooser;
    // What wakes the clock's tick (null: the toolkit's timer).
    std::function<std::unique_ptr<TickSource>()> makeTickSource;
    // What wakes the user-interface thread for the speak worker's calls;
    // made on that thread.
    std::function<std::unique_ptr<UiWake>()> makeUiWake;
};
