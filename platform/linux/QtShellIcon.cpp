#include "platform/linux/QtShellIcon.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenu>
#include <QMouseEvent>
#include <QSessionManager>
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

} // namespace

QtShellIcon::QtShellIcon(QWidget* appWindow, QObject* parent)
    : QtShellIcon(appWindow, detectHost(), parent)
{}

QtShellIcon::QtShellIcon(QWidget* appWindow, Host host, QObject* parent)
    : QObject(parent), m_window(appWindow), m_host(host), m_tray(new QSystemTrayIcon(this))
{
    // One filter on the application sees both the main window's state
    // changes and the tray widget's mouse events.
    qApp->installEventFilter(this);
    connect(m_tray, &QSystemTrayIcon::activated, this, &QtShellIcon::activated);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &QtShellIcon::commitDataRequested);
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

std::optional<unsigned> QtShellIcon::mouseMessage(QEvent::Type type, Qt::MouseButton button)
{
    if (type == QEvent::MouseMove)
        return WM_MOUSEMOVE;
    unsigned base = 0;
    switch (button) {
    case Qt::LeftButton:
        base = WM_LBUTTONDOWN;
        break;
    case Qt::RightButton:
        base = WM_RBUTTONDOWN;
        break;
    case Qt::MiddleButton:
        base = WM_MBUTTONDOWN;
        break;
    default:
        return std::nullopt;
    }
    // Qt sends press, release, double-click, release for a double-click,
    // exactly the order of down, up, double-click, up.
    switch (type) {
    case QEvent::MouseButtonPress:
        return base;
    case QEvent::MouseButtonRelease:
        return base + 1;
    case QEvent::MouseButtonDblClick:
        return base + 2;
    default:
        return std::nullopt;
    }
}

std::vector<unsigned> QtShellIcon::activationMessages(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // Such a host never reports a double-click; its primary activation
        // is the only gesture there is, so it also restores.
        return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
    case QSystemTrayIcon::Context:
        return {WM_RBUTTONDOWN, WM_RBUTTONUP};
    case QSystemTrayIcon::MiddleClick:
        return {WM_MBUTTONDOWN, WM_MBUTTONUP};
    case QSystemTrayIcon::DoubleClick:
        // The Trigger before it has already stood for the double-click.
    case QSystemTrayIcon::Unknown:
        break;
    }
    return {};
}

bool QtShellIcon::addIcon(const ShellIconData& data)
{
    if (m_present)
        return false;
    m_present = true;
    m_id = data.uID;
    m_sendsMessages = false;
    apply(data);
    // Qt cannot tell whether a tray will take the icon: a tray that starts
    // later still docks it, so the add always succeeds.
    m_tray->show();
    return true;
}

bool QtShellIcon::modifyIcon(const ShellIconData& data)
{
    if (!m_present || data.uID != m_id)
        return false;
    apply(data);
    return true;
}

bool QtShellIcon::removeIcon(const ShellIconData& data)
{
    if (!m_present || data.uID != m_id)
        return false;
    m_present = false;
    m_tray->hide();
    return true;
}

void QtShellIcon::apply(const ShellIconData& data)
{
    if (data.uFlags & NIF_MESSAGE) {
        m_sendsMessages = true;
        m_callbackMessage = data.uCallbackMessage;
    }
    if (data.uFlags & NIF_ICON)
        m_tray->setIcon(data.hIcon);
    m_tray->setToolTip((data.uFlags & NIF_TIP) ? data.szTip.left(ShellIconData::MaxTipLength)
                                               : QString());
}

void QtShellIcon::setMessageHandler(MessageHandler handler)
{
    m_handler = std::move(handler);
}

bool QtShellIcon::keyDown(ModifierKey key) const
{
    const Qt::KeyboardModifiers mods =
        m_eventModifiers ? *m_eventModifiers : QGuiApplication::queryKeyboardModifiers();
    switch (key) {
    case ModifierKey::Shift:
        return mods.testFlag(Qt::ShiftModifier);
    case ModifierKey::Control:
        return mods.testFlag(Qt::ControlModifier);
    case ModifierKey::Alt:
        return mods.testFlag(Qt::AltModifier);
    }
    return false;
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

void QtShellIcon::popupMenu(QMenu* menu, QPoint at)
{
    if (!menu)
        return;
    // A host that was handed this menu shows it itself.
    if (m_tray->contextMenu() == menu)
        return;
    menu->popup(at);
}

void QtShellIcon::offerMenu(QMenu* menu)
{
    m_offeredMenu = menu;
    // An XEmbed tray would open a handed-over menu on every right press,
    // even while the window is shown; there the program opens it itself.
    if (m_host == Host::StatusNotifierItem && !m_trayWidgetSeen)
        m_tray->setContextMenu(menu);
}

void QtShellIcon::setApplicationHooks(Hook onMinimize, Hook onRestore)
{
    m_onMinimize = std::move(onMinimize);
    m_onRestore = std::move(onRestore);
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
    if (m_onMinimize)
        m_onMinimize();
    else
        m_window->showMinimized();
}

void QtShellIcon::restoreApplication()
{
    if (!m_minimized || !m_window)
        return;
    m_minimized = false;
    m_window->showNormal();
    if (m_onRestore)
        m_onRestore();
}

bool QtShellIcon::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowStateChange && watched == m_window) {
        windowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    } else if (isMouseEvent(type) && isTrayWidget(watched)) {
        trayWidgetSeen();
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (const std::optional<unsigned> message = mouseMessage(type, mouse->button())) {
            m_eventModifiers = mouse->modifiers();
            m_eventPos = mouse->globalPosition().toPoint();
            deliverMouse(*message);
            m_eventModifiers.reset();
        }
    }
    return false;
}

void QtShellIcon::windowStateChanged(Qt::WindowStates oldState)
{
    const bool wasMinimized = oldState.testFlag(Qt::WindowMinimized);
    const bool isMinimized = m_window->windowState().testFlag(Qt::WindowMinimized);
    if (isMinimized && !wasMinimized && !m_minimized && mayHide()) {
        m_minimized = true;
        // The hook hides the window; let the state change finish first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_minimized && m_onMinimize)
                    m_onMinimize();
            },
            Qt::QueuedConnection);
    } else if (wasMinimized && !isMinimized && m_minimized && m_window->isVisible()) {
        // Restored from the taskbar while still shown. A hidden window's
        // state changes are the window manager catching up, not a restore.
        m_minimized = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_minimized && m_onRestore)
                    m_onRestore();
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
    for (unsigned message : activationMessages(reason))
        deliverMouse(message);
}

void QtShellIcon::deliverMouse(unsigned mouseMessage)
{
    if (!m_present || !m_sendsMessages)
        return;
    ShellMessage message;
    message.msg = m_callbackMessage;
    message.wParam = m_id;
    message.lParam = static_cast<std::intptr_t>(mouseMessage);
    deliver(message);
}

void QtShellIcon::deliver(ShellMessage& message)
{
    if (m_handler)
        m_handler(message);
}

void QtShellIcon::commitDataRequested(QSessionManager& manager)
{
    m_sessionEnding = true;
    // Without a handler the session may end.
    if (!m_handler)
        return;
    ShellMessage message;
    message.msg = WM_QUERYENDSESSION;
    deliver(message);
    if (message.result == 0 && manager.allowsInteraction()) {
        manager.cancel();
        manager.release();
        m_sessionEnding = false;
    }
}

void QtShellIcon::aboutToQuit()
{
    if (!m_sessionEnding)
        return;
    m_sessionEnding = false;
    ShellMessage message;
    message.msg = WM_ENDSESSION;
    message.wParam = 1;
    deliver(message);
}
