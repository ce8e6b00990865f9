#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class QMenu;

// One message to the notification icon's owner, in the numbering of the
// desktop shell the program was first written for. The handler may set
// result; the sender reads it back where a message asks a question.
struct ShellMessage
{
    unsigned msg = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::intptr_t result = 0;
};

// What the shell keeps about the icon. The layer takes only the members that
// uFlags names: without NIF_ICON the picture stays as it was, without
// NIF_MESSAGE no mouse notifications are sent, without NIF_TIP the icon has
// no tip.
struct ShellIconData
{
    static constexpr std::uint32_t RecordSize = 88;
    static constexpr int MaxTipLength = 63;

    std::uint32_t cbSize = RecordSize;
    std::uint32_t uID = 0;
    std::uint32_t uFlags = 0;
    std::uint32_t uCallbackMessage = 0;
    QIcon hIcon;
    // At most MaxTipLength characters.
    QString szTip;
};

// The desktop's notification area, the modifier keys and the cursor, and the
// application's presence in the taskbar: what a notification icon needs.
// Everything is called and calls back on the user-interface thread.
class ShellIcon
{
public:
    static constexpr std::uint32_t NIF_MESSAGE = 1;
    static constexpr std::uint32_t NIF_ICON = 2;
    static constexpr std::uint32_t NIF_TIP = 4;

    static constexpr unsigned WM_QUERYENDSESSION = 0x11;
    static constexpr unsigned WM_ENDSESSION = 0x16;
    static constexpr unsigned WM_USER = 0x400;

    // The mouse action carried in lParam of the icon's callback message.
    static constexpr unsigned WM_MOUSEMOVE = 0x200;
    static constexpr unsigned WM_LBUTTONDOWN = 0x201;
    static constexpr unsigned WM_LBUTTONUP = 0x202;
    static constexpr unsigned WM_LBUTTONDBLCLK = 0x203;
    static constexpr unsigned WM_RBUTTONDOWN = 0x204;
    static constexpr unsigned WM_RBUTTONUP = 0x205;
    static constexpr unsigned WM_RBUTTONDBLCLK = 0x206;
    static constexpr unsigned WM_MBUTTONDOWN = 0x207;
    static constexpr unsigned WM_MBUTTONUP = 0x208;
    static constexpr unsigned WM_MBUTTONDBLCLK = 0x209;

    enum class ModifierKey
    {
        Shift,
        Control,
        Alt
    };

    using MessageHandler = std::function<void(ShellMessage&)>;
    using Hook = std::function<void()>;

    virtual ~ShellIcon() = default;

    // The icon. Add fails (false) when an icon is already there; modify
    // and remove fail when none is.
    virtual bool addIcon(const ShellIconData& data) = 0;
    virtual bool modifyIcon(const ShellIconData& data) = 0;
    virtual bool removeIcon(const ShellIconData& data) = 0;

    // Where all messages for the icon's owner go; an empty handler detaches.
    // Mouse actions arrive as msg = uCallbackMessage, wParam = uID and
    // lParam = one of the WM_ mouse numbers above, in the order a Win32 shell
    // sends them (down, up, double-click instead of the second down, up).
    // The end of the session arrives as WM_QUERYENDSESSION (result 1 agrees,
    // 0 asks to cancel) and then WM_ENDSESSION with wParam nonzero when the
    // session really ends.
    virtual void setMessageHandler(MessageHandler handler) = 0;

    // The keys' state and the cursor's screen position as they are now.
    virtual bool keyDown(ModifierKey key) const = 0;
    virtual QPoint cursorPos() const = 0;

    // The application's own window, the one with the taskbar button: whether
    // it is shown, withdraw it (the button goes), show it again at its place.
    virtual bool isAppWindowVisible() const = 0;
    virtual void hideAppWindow() = 0;
    virtual void restoreAppWindow() = 0;

    // Shows the menu with its top-left corner at a screen point.
    virtual void popupMenu(QMenu* menu, QPoint at) = 0;
    // The menu a right press may open. Hosts that show only a menu handed to
    // them show this one themselves; nullptr takes it back.
    virtual void offerMenu(QMenu* menu) = 0;

    // Run after the application has been minimized or restored, replacing
    // the hooks set before; empty functions detach.
    virtual void setApplicationHooks(Hook onMinimize, Hook onRestore) = 0;

    // Whether a notification area is there to hold the icon now. It may come
    // and go while the program runs (a panel started late or restarted).
    virtual bool isTrayAvailable() const = 0;

    // The application's own minimize and restore commands. Minimize runs the
    // minimize hook (which is expected to hide the window); restore does
    // nothing unless the application is minimized, else shows the window
    // and runs the restore hook. With no notification area, or while a modal
    // window is up, a minimize (the user's or this one) hides nothing: the
    // taskbar entry is then the only way back, so it stays.
    virtual void minimizeApplication() = 0;
    virtual void restoreApplication() = 0;
    virtual bool isApplicationMinimized() const = 0;
};
