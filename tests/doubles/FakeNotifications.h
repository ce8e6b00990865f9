#pragma once

#include "platform/Notifications.h"

#include <QStringList>

// Records the notices shown and withdrawn; `choose()` presses the button of
// the one shown, as the user would in the desktop's notification.
class FakeNotifications final : public Notifications
{
public:
    void showUrgent(const QString& title, const QString& body, const QString& actionLabel,
                    std::function<void()> onAction) override
    {
        shown << title + QLatin1Char('|') + body + QLatin1Char('|') + actionLabel;
        m_onAction = std::move(onAction);
        showing = true;
    }
    void withdraw() override
    {
        if (showing)
            ++withdrawn;
        showing = false;
        m_onAction = nullptr;
    }
    void choose()
    {
        if (m_onAction)
            m_onAction();
    }

    QStringList shown;
    int withdrawn = 0;
    bool showing = false;

private:
    std::function<void()> m_onAction;
};
