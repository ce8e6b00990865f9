#pragma once

#include "platform/ShellIcon.h"

#include <QMetaMethod>
#include <QStringList>

// Records every call; the icon, keys, cursor and window are plain fields.
// A test plays the shell's part by emitting its signals.
class FakeShellIcon final : public ShellIcon
{
public:
    bool showIcon() override
    {
        note("show");
        if (!showSucceeds || present)
            return false;
        present = true;
        return true;
    }
    void hideIcon() override
    {
        note("hide");
        present = false;
    }
    void setIcon(const QIcon& i) override
    {
        note("icon");
        icon = i;
    }
    void setToolTip(const QString& tip) override
    {
        note("tip " + tip);
        toolTip = tip;
    }
    void setContextMenu(QMenu* menu) override { offeredMenu = menu; }
    void popUpMenu(QMenu* menu, QPoint at) override
    {
        note(QStringLiteral("popup %1,%2").arg(at.x()).arg(at.y()));
        poppedMenu = menu;
    }
    Qt::KeyboardModifiers keyboardModifiers() const override
    {
        note("keys");
        return modifiers;
    }
    QPoint cursorPos() const override
    {
        note("cursor");
        return cursor;
    }
    bool isAppWindowVisible() const override { return windowVisible; }
    void hideAppWindow() override
    {
        note("hide window");
        windowVisible = false;
    }
    void restoreAppWindow() override
    {
        note("restore window");
        windowVisible = true;
    }
    bool isTrayAvailable() const override { return trayAvailable; }
    void minimizeApplication() override
    {
        if (minimized || !trayAvailable)
            return;
        minimized = true;
        emit applicationMinimized();
    }
    void restoreApplication() override
    {
        if (!minimized)
            return;
        minimized = false;
        windowVisible = true;
        emit applicationRestored();
    }
    bool isApplicationMinimized() const override { return minimized; }

    // Whether anything listens to the shell's signals.
    bool attached() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&ShellIcon::mousePressed)) ||
               isSignalConnected(QMetaMethod::fromSignal(&ShellIcon::applicationMinimized));
    }

    // Input and state.
    bool showSucceeds = true;
    Qt::KeyboardModifiers modifiers;
    QPoint cursor;
    bool windowVisible = true;
    bool trayAvailable = true;

    // What was done.
    bool present = false;
    bool minimized = false;
    QIcon icon;
    QString toolTip;
    QMenu* poppedMenu = nullptr;
    QMenu* offeredMenu = nullptr;
    // Every call in order; a test may share it with its own events.
    QStringList* trace = &ownTrace;
    QStringList ownTrace;

private:
    void note(const QString& call) const { trace->append(call); }
};
