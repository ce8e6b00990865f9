#pragma once

class QString;

// What the windowing system lets the program do with its windows. On X11
// it may do all of it; a Wayland compositor keeps the places of windows to
// itself (a window can neither learn nor choose its own), lets no program
// keep a window above the others and does not tell a client that it
// minimized its window.
struct WindowSystem
{
    // A window can be moved to a place, and its place read back.
    bool placesWindows = true;
    // A window can stay above the others.
    bool keepsAbove = true;
    // A window is told when it was minimized, and can be restored from it.
    bool reportsMinimize = true;
    // A window is brought forward only with the activation token of the
    // launcher or tray that asked for it.
    bool activatesByToken = false;

    // The one Qt's platform plugin runs on ("xcb", "wayland"...).
    static WindowSystem ofPlatform(const QString& platformName);
};
