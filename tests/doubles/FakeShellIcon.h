#pragma once

#include "platform/ShellIcon.h"

#include <QStringList>
#include <vector>

// Records every call; the icon, keys, cursor and window are plain fields.
class FakeShellIcon final : public ShellIcon
{
public:
    struct Record
    {
        QString op;
        ShellIconData data;
    };

    bool addIcon(const ShellIconData& data) override
    {
        note("add");
        records.push_back({"add", data});
        if (!addSucceeds || present)
            return false;
        present = true;
        return true;
    }
    bool modifyIcon(const ShellIconData& data) override
    {
        note("modify");
        records.push_back({"modify", data});
        return present;
    }
    bool removeIcon(const ShellIconData& data) override
    {
        note("remove");
        records.push_back({"remove", data});
        const bool was = present;
        present = false;
        return was;
    }
    void setMessageHandler(MessageHandler h) override { handler = std::move(h); }
    bool keyDown(ModifierKey key) const override
    {
        switch (key) {
        case ModifierKey::Shift:
            note("key Shift");
            return shift;
        case ModifierKey::Control:
            note("key Ctrl");
            return ctrl;
        case ModifierKey::Alt:
            note("key Alt");
            return alt;
        }
        return false;
    }
    QPoint cursorPos() const override
    {
        note("cursor");
        return cursor;
    }
    bool isAppWindowVisible() const override { return windowVisible; }
    void hideAppWindow() override
    {
        note("hide");
        windowVisible = false;
    }
    void restoreAppWindow() override
    {
        note("restore");
        windowVisible = true;
    }
    void popupMenu(QMenu* menu, QPoint at) override
    {
        note(QStringLiteral("popup %1,%2").arg(at.x()).arg(at.y()));
        poppedMenu = menu;
    }
    void offerMenu(QMenu* menu) override { offeredMenu = menu; }
    void setApplicationHooks(Hook m, Hook r) override
    {
        onMinimize = std::move(m);
        onRestore = std::move(r);
    }
    bool isTrayAvailable() const override { return trayAvailable; }
    void minimizeApplication() override
    {
        if (minimized || !trayAvailable)
            return;
        minimized = true;
        if (onMinimize)
            onMinimize();
    }
    void restoreApplication() override
    {
        if (!minimized)
            return;
        minimized = false;
        windowVisible = true;
        if (onRestore)
            onRestore();
    }
    bool isApplicationMinimized() const override { return minimized; }

    // Delivers one message as the shell would and returns its result.
    std::intptr_t send(unsigned msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0)
    {
        ShellMessage m{msg, wParam, lParam, 0};
        if (handler)
            handler(m);
        return m.result;
    }

    // Input and state.
    bool addSucceeds = true;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    QPoint cursor;
    bool windowVisible = true;
    bool trayAvailable = true;

    // What was done.
    bool present = false;
    bool minimized = false;
    std::vector<Record> records;
    MessageHandler handler;
    Hook onMinimize;
    Hook onRestore;
    QMenu* poppedMenu = nullptr;
    QMenu* offeredMenu = nullptr;
    // Every call in order; a test may share it with its own events.
    QStringList* trace = &ownTrace;
    QStringList ownTrace;

private:
    void note(const QString& call) const { trace->append(call); }
};
