#pragma once

#include "platform/ShellIcon.h"
#include "platform/WindowSystem.h"

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The notification icon on QSystemTrayIcon, and the application's taskbar
// presence on its main window.
//
// What each kind of tray host delivers:
// - XEmbed trays (trayer, older panels): an application-wide event filter on
//   Qt's tray widget sees every press, release and double-click of the three
//   buttons, every move, the modifiers and the global position, so each mouse
//   action arrives as it happened. Not delivered: the right release after
//   the menu has opened (the open menu takes the pointer).
// - StatusNotifierItem hosts (Plasma, GNOME's AppIndicator extension, most
//   current panels): only activations arrive. Not delivered: moves, separate
//   presses and releases (each activation gives press and release at once),
//   double-clicks (the primary activation stands in for one, so a click
//   restores the window), modifiers and position at the moment of the action
//   (both are read when the activation arrives: the pointer's position then,
//   not the point the host names; under Wayland no position at all). GNOME activates on a
//   double-click and never asks for a context menu; Plasma and GNOME show only the menu handed to
//   them, and show it whatever the application's state, so the menu is handed over and also opens
//   while the window is shown.
class QtShellIcon final : public ShellIcon
{
    Q_OBJECT
public:
    enum class Host
    {
        XEmbed,
        StatusNotifierItem
    };

    // appWindow is the main window: the one whose minimize hides the
    // application and whose visibility is its taskbar presence. It must
    // outlive this object.
    explicit QtShellIcon(QWidget* appWindow, QObject* parent = nullptr);
    QtShellIcon(QWidget* appWindow, Host host, QObject* parent = nullptr);
    ~QtShellIcon() override;

    // Where isTrayAvailable() takes its answer from: Qt's look at the
    // desktop unless a test pins it.
    void setTrayPresence(std::function<bool()> present) { m_trayPresent = std::move(present); }
    // Taken from the platform plugin; a test may stand in another.
    void setWindowSystem(const WindowSystem& windows) { m_windows = windows; }

    // The kind of host Qt uses in this session.
    static Host detectHost();
    Host host() const { return m_host; }

    // One mouse action on the icon.
    struct MouseAction
    {
        QEvent::Type type;
        Qt::MouseButton button;
        bool operator==(const MouseAction&) const = default;
    };
    // The actions that stand for an activation reported by a host that
    // sends no mouse events.
    static std::vector<MouseAction> activationActions(QSystemTrayIcon::ActivationReason reason);

    bool showIcon() override;
    void hideIcon() override;
    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& tip) override;
    void setContextMenu(QMenu* menu) override;
    void popUpMenu(QMenu* menu, QPoint at) override;
    Qt::KeyboardModifiers keyboardModifiers() const override;
    QPoint cursorPos() const override;
    bool isAppWindowVisible() const override;
    void hideAppWindow() override;
    void restoreAppWindow() override;
    bool isTrayAvailable() const override;
    void minimizeApplication() override;
    void restoreApplication() override;
    bool isApplicationMinimized() const override { return m_minimized; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayHide() const;
    void deliver(MouseAction action);
    void windowStateChanged(Qt::WindowStates oldState);
    void mapAnew();
    void mapAnewOnceInactive(unsigned restore, int checksLeft);
    void trayWidgetSeen();
    void activated(QSystemTrayIcon::ActivationReason reason);
    void aboutToQuit();

    QPointer<QWidget> m_window;
    Host m_host;
    QSystemTrayIcon* m_tray;
    QPointer<QMenu> m_offeredMenu;
    std::function<bool()> m_trayPresent;
    bool m_present = false;
    bool m_minimized = false;
    WindowSystem m_windows;
    // Counts the restores, so that a watch for a focus loss ends with the
    // next restore.
    unsigned m_restores = 0;
    bool m_sessionEnding = false;
    bool m_trayWidgetSeen = false;
    // The state carried by the tray widget's event while it is delivered.
    std::optional<Qt::KeyboardModifiers> m_eventModifiers;
    QPoint m_eventPos;
};
