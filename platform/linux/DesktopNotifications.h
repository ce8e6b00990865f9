#pragma once

#include "platform/Notifications.h"

#include <QObject>

class QDBusPendingCallWatcher;

// Notifications through the desktop's notification server
// (org.freedesktop.Notifications on the session bus). The calls never wait:
// a server that is slow or missing holds up nothing.
class DesktopNotifications final : public QObject, public Notifications
{
    Q_OBJECT
public:
    explicit DesktopNotifications(QObject* parent = nullptr);
    ~DesktopNotifications() override;

    void showUrgent(const QString& title, const QString& body, const QString& actionLabel,
                    std::function<void()> onAction) override;
    void withdraw() override;

private Q_SLOTS:
    // The server's signals.
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private:
    void notified(QDBusPendingCallWatcher* call);
    void close(uint id);

    // The server's id of the notice shown; 0 while none is, or while the
    // server has not yet answered.
    uint m_id = 0;
    bool m_pending = false;
    // Withdrawn before the server answered: closed once it does.
    bool m_withdrawn = false;
    std::function<void()> m_onAction;
};
