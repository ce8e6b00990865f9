#include "platform/linux/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString ActionKey = QStringLiteral("stop");
// The desktop entry, so that the desktop shows the clock's name and icon.
const QString DesktopEntry = QStringLiteral("org.polyhora.Polyhora");
constexpr uchar UrgencyCritical = 2;

QDBusMessage methodCall(const QString& method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

} // namespace

DesktopNotifications::DesktopNotifications(QObject* parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
}

DesktopNotifications::~DesktopNotifications()
{
    // A notice must not outlive the alarm it stands for.
    withdraw();
}

void DesktopNotifications::showUrgent(const QString& title, const QString& body,
                                      const QString& actionLabel, std::function<void()> onAction)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    m_onAction = std::move(onAction);
    m_withdrawn = false;
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(UrgencyCritical));
    hints.insert(QStringLiteral("desktop-entry"), DesktopEntry);
    QDBusMessage call = methodCall(QStringLiteral("Notify"));
    // Replacing the notice shown, if there is one; 0 asks for a new one.
    call.setArguments({QStringLiteral("Polyhora"), QVariant::fromValue(m_id),
                       QStringLiteral("polyhora"), title, body, QStringList{ActionKey, actionLabel},
                       hints,
                       // Shown until withdrawn.
                       QVariant::fromValue(0)});
    m_pending = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotifications::notified);
}

void DesktopNotifications::notified(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    m_pending = false;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError())
        return;
    m_id = reply.value();
    if (m_withdrawn) {
        m_withdrawn = false;
        close(m_id);
    }
}

void DesktopNotifications::withdraw()
{
    m_onAction = nullptr;
    if (m_pending) {
        m_withdrawn = true;
        return;
    }
    if (m_id != 0)
        close(m_id);
}

void DesktopNotifications::close(uint id)
{
    m_id = 0;
    QDBusMessage call = methodCall(QStringLiteral("CloseNotification"));
    call.setArguments({QVariant::fromValue(id)});
    QDBusConnection::sessionBus().asyncCall(call);
}

void DesktopNotifications::actionInvoked(uint id, const QString& actionKey)
{
    if (id == 0 || id != m_id || actionKey != ActionKey || !m_onAction)
        return;
    // The action may withdraw the notice, and with it the function.
    const std::function<void()> run = m_onAction;
    run();
}

void DesktopNotifications::notificationClosed(uint id, uint)
{
    // Dismissed by the user or expired: nothing is left to withdraw.
    if (id != 0 && id == m_id) {
        m_id = 0;
        m_onAction = nullptr;
    }
}
