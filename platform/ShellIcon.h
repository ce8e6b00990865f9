#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

class QMenu;

// The desktop's notification area and the application's presence in the
// taskbar: one icon with a picture, a tooltip and a menu, the mouse actions
// on it, and the hiding and restoring of the application's window.
// Everything is called and signals on the user-interface thread.
class ShellIcon : public QObject
{
    Q_OBJECT
public:
    // The longest tooltip the icon carries.
    static constexpr int MaxToolTipLength = 63;

    using QObject::QObject;

    // Puts the icon, with the picture and tooltip set so far, into the
    // notification area; false when the desktop refuses it. hideIcon takes
    // it out; a picture or tooltip set while it is out shows nowhere.
    virtual bool showIcon() = 0;
    virtual void hideIcon() = 0;
    virtual void setIcon(const QIcon& icon) = 0;
    // An empty text: the icon has no tooltip.
    virtual void setToolTip(const QString& tip) = 0;

    // The menu a right press may open. Hosts that show only a menu handed to
    // them show this one themselves; nullptr takes it back.
    virtual void setContextMenu(QMenu* menu) = 0;
    // Opens the menu with its top-left corner at a screen point, unless the
    // host shows that menu itself.
    virtual void popUpMenu(QMenu* menu, QPoint at) = 0;

    // The modifier keys and the cursor's screen position as they are now
    // (while a mouse signal is delivered: as that action left them, where
    // the host says so).
    virtual Qt::KeyboardModifiers keyboardModifiers() const = 0;
    virtual QPoint cursorPos() const = 0;

    // The application's own window, the one with the taskbar button: whether
    // it is shown, withdraw it (the button goes), show it again at its place.
    virtual bool isAppWindowVisible() const = 0;
    virtual void hideAppWindow() = 0;
    virtual void restoreAppWindow() = 0;

    // Whether a notification area is there to hold the icon now. It may come
    // and go while the program runs (a panel started late or restarted).
    virtual bool isTrayAvailable() const = 0;

    // The application's own minimize and restore commands. Minimize emits
    // applicationMinimized, whose receiver is expected to hide the window (no
    // receiver: the window is minimized in the taskbar); restore does
    // nothing unless the application is minimized, else shows the window and
    // emits applicationRestored. With no notification area, or while a modal
    // window is up, a minimize (the user's or this one) hides nothing: the
    // taskbar entry is then the only way back, so it stays.
    virtual void minimizeApplication() = 0;
    virtual void restoreApplication() = 0;
    virtual bool isApplicationMinimized() const = 0;

signals:
    // Mouse actions on the icon, in the order a double-click gives them:
    // press, release, double-click instead of the second press, release.
    // Buttons are the left, right and middle ones.
    void mouseMoved();
    void mousePressed(Qt::MouseButton button);
    void mouseReleased(Qt::MouseButton button);
    void mouseDoubleClicked(Qt::MouseButton button);

    // After the application was minimized or restored, by the user or by
    // the calls above.
    void applicationMinimized();
    void applicationRestored();

    // The desktop session ends now (the user logs off or shuts down).
    void sessionEnding();
};
