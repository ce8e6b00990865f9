#include "platform/linux/QtShellIcon.h"

#include "platform/WindowActivation.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace {

// Qt's own widget for an icon docked in an XEmbed tray. The name is private
// to Qt but has not changed through Qt 5 and 6.
bool isTrayWidget(const QObject* object)
{
    return object->isWidgetType() &&
           qstrcmp(object->metaObject()->className(), "QSystemTrayIconSys") == 0;
}

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

// A restore asked for while the window still counts as active watches this
// long for the focus loss a compositor's minimize brings: that comes on the
// compositor's connection, the request on the session bus, and either may
// be read first.
constexpr int FocusLossChecks = 10;
constexpr int FocusLossCheckMs = 50;

} // namespace

QtShellIcon::QtShellIcon(QWidget* appWindow, QObject* parent)
    : QtShellIcon(appWindow, detectHost(), parent)
{}

QtShellIcon::QtShellIcon(QWidget* appWindow, Host host, QObject* parent)
    : ShellIcon(parent), m_window(appWindow), m_host(host), m_tray(new QSystemTrayIcon(this)),
      m_windows(WindowSystem::ofPlatform(QGuiApplication::platformName()))
{
    // One filter on the application sees both the main window's state
    // changes and the tray widget's mouse events.
    qApp->installEventFilter(this);
    connect(m_tray, &QSystemTrayIcon::activated, this, &QtShellIcon::activated);
    // The session manager's request to save comes first; a quit after it is
    // the end of the session. The icon never asks to cancel it.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { m_sessionEnding = true; });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QtShellIcon::aboutToQuit);
}

QtShellIcon::~QtShellIcon()
{
    qApp->removeEventFilter(this);
    m_tray->hide();
}

QtShellIcon::Host QtShellIcon::detectHost()
{
    // Qt makes the same test when it picks its tray backend.
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (bus && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value())
        return Host::StatusNotifierItem;
    return Host::XEmbed;
}

std::vector<QtShellIcon::MouseAction>
QtShellIcon::activationActions(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // Such a host never reports a double-click; its primary activation
        // is the only gesture there is, so it also restores.
        return {{QEvent::MouseButtonPress, Qt::LeftButton},
                {QEvent::MouseButtonRelease, Qt::LeftButton},
                {QEvent::MouseButtonDblClick, Qt::LeftButton}};
    case QSystemTrayIcon::Context:
        return {{QEvent::MouseButtonPress, Qt::RightButton},
                {QEvent::MouseButtonRelease, Qt::RightButton}};
    case QSystemTrayIcon::MiddleClick:
        return {{QEvent::MouseButtonPress, Qt::MiddleButton},
                {QEvent::MouseButtonRelease, Qt::MiddleButton}};
    case QSystemTrayIcon::DoubleClick:
        // The Trigger before it has already stood for the double-click.
    case QSystemTrayIcon::Unknown:
        break;
    }
    return {};
}

bool QtShellIcon::showIcon()
{
    if (m_present)
        return false;
    m_present = true;
    // Qt cannot tell whether a tray will take the icon: a tray that starts
    // later still docks it, so showing always succeeds.
    m_tray->show();
    return true;
}

void QtShellIcon::hideIcon()
{
    m_present = false;
    m_tray->hide();
}

void QtShellIcon::setIcon(const QIcon& icon)
{
    m_tray->setIcon(icon);
}

void QtShellIcon::setToolTip(const QString& tip)
{
    m_tray->setToolTip(tip.left(MaxToolTipLength));
}

Qt::KeyboardModifiers QtShellIcon::keyboardModifiers() const
{
    return m_eventModifiers ? *m_eventModifiers : QGuiApplication::queryKeyboardModifiers();
}

QPoint QtShellIcon::cursorPos() const
{
    return m_eventModifiers ? m_eventPos : QCursor::pos();
}

bool QtShellIcon::isAppWindowVisible() const
{
    return m_window && m_window->isVisible();
}

void QtShellIcon::hideAppWindow()
{
    // A plain hide: minimizing first races with the window manager.
    if (m_window)
        m_window->hide();
}

void QtShellIcon::restoreAppWindow()
{
    if (m_window)
        m_window->showNormal();
}

void QtShellIcon::popUpMenu(QMenu* menu, QPoint at)
{
    if (!menu)
        return;
    // A host that was handed this menu shows it itself.
    if (m_tray->contextMenu() == menu)
        return;
    menu->popup(at);
}

void QtShellIcon::setContextMenu(QMenu* menu)
{
    m_offeredMenu = menu;
    // An XEmbed tray would open a handed-over menu on every right press,
    // even while the window is shown; there the program opens it itself.
    if (m_host == Host::StatusNotifierItem && !m_trayWidgetSeen)
        m_tray->setContextMenu(menu);
}

bool QtShellIcon::isTrayAvailable() const
{
    return m_trayPresent ? m_trayPresent() : QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtShellIcon::mayHide() const
{
    // Without a tray nothing would bring a hidden window back; behind a
    // modal window the icon takes no clicks, so the taskbar entry must stay.
    return isTrayAvailable() && !QApplication::activeModalWidget();
}

void QtShellIcon::minimizeApplication()
{
    if (m_minimized || !m_window || !mayHide())
        return;
    m_minimized = true;
    if (isSignalConnected(QMetaMethod::fromSignal(&ShellIcon::applicationMinimized)))
        emit applicationMinimized();
    else
        m_window->showMinimized();
}

void QtShellIcon::restoreApplication()
{
    if (!m_window)
        return;
    const unsigned restore = ++m_restores;
    if (!m_minimized) {
        // A Wayland compositor minimizes a window without telling it (Qt
        // still counts it as shown and exposed), and only a window mapped
        // anew comes back from that: a shown window that does not have the
        // focus is hidden and shown again.
        if (!m_windows.reportsMinimize && m_window->isVisible()) {
            if (m_window->isActiveWindow())
                mapAnewOnceInactive(restore, FocusLossChecks);
            else
                mapAnew();
        }
        return;
    }
    m_minimized = false;
    m_window->showNormal();
    emit applicationRestored();
}

void QtShellIcon::mapAnew()
{
    m_window->hide();
    m_window->show();
}

void QtShellIcon::mapAnewOnceInactive(unsigned restore, int checksLeft)
{
    QTimer::singleShot(FocusLossCheckMs, this, [this, restore, checksLeft] {
        if (!m_window || restore != m_restores || m_minimized || !m_window->isVisible())
            return;
        if (m_window->isActiveWindow()) {
            if (checksLeft > 1)
                mapAnewOnceInactive(restore, checksLeft - 1);
            return;
        }
        mapAnew();
        // The restore's own activation went to the window before it was
        // mapped anew.
        WindowActivation::raiseAndActivate(*m_window, QString());
    });
}

bool QtShellIcon::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowStateChange && watched == m_window) {
        windowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    } else if (isMouseEvent(type) && isTrayWidget(watched)) {
        trayWidgetSeen();
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_eventModifiers = mouse->modifiers();
        m_eventPos = mouse->globalPosition().toPoint();
        deliver({type, mouse->button()});
        m_eventModifiers.reset();
    }
    return false;
}

void QtShellIcon::windowStateChanged(Qt::WindowStates oldState)
{
    const bool wasMinimized = oldState.testFlag(Qt::WindowMinimized);
    const bool isMinimized = m_window->windowState().testFlag(Qt::WindowMinimized);
    if (isMinimized && !wasMinimized && !m_minimized && mayHide()) {
        m_minimized = true;
        // The receiver hides the window; let the state change finish first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_minimized)
                    emit applicationMinimized();
            },
            Qt::QueuedConnection);
    } else if (wasMinimized && !isMinimized && m_minimized && m_window->isVisible()) {
        // Restored from the taskbar while still shown. A hidden window's
        // state changes are the window manager catching up, not a restore.
        m_minimized = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_minimized)
                    emit applicationRestored();
            },
            Qt::QueuedConnection);
    }
}

void QtShellIcon::trayWidgetSeen()
{
    if (m_trayWidgetSeen)
        return;
    m_trayWidgetSeen = true;
    // Mouse events come through, so this is an XEmbed tray whatever the bus
    // said, and a handed-over menu would open at the wrong times.
    if (m_tray->contextMenu())
        m_tray->setContextMenu(nullptr);
}

void QtShellIcon::activated(QSystemTrayIcon::ActivationReason reason)
{
    // Where the tray widget's own events arrive they carry every action; the
    // activations would only repeat them.
    if (m_trayWidgetSeen)
        return;
    for (const MouseAction& action : activationActions(reason))
        deliver(action);
}

void QtShellIcon::deliver(MouseAction action)
{
    if (!m_present)
        return;
    // Qt sends press, release, double-click, release for a double-click,
    // the order the signals promise.
    if (action.type == QEvent::MouseMove) {
        emit mouseMoved();
        return;
    }
    if (action.button != Qt::LeftButton && action.button != Qt::RightButton &&
        action.button != Qt::MiddleButton)
        return;
    switch (action.type) {
    case QEvent::MouseButtonPress:
        emit mousePressed(action.button);
        break;
    case QEvent::MouseButtonRelease:
        emit mouseReleased(action.button);
        break;
    case QEvent::MouseButtonDblClick:
        emit mouseDoubleClicked(action.button);
        break;
    default:
        break;
    }
}

void QtShellIcon::aboutToQuit()
{
    if (!m_sessionEnding)
        return;
    m_sessionEnding = false;
    emit sessionEnding();
}
