#include "alarm/AlarmTrigger.h"

#include "alarm/TAlarmAlertForm.h"
#include "clock/AlarmFlags.h"
#include "platform/Notifications.h"

#include <QTimer>

AlarmTrigger::AlarmTrigger(TAlarmAlertForm& alert, std::function<void()> bringForward,
                           AlarmNotice notice)
    : m_alert(alert), m_bringForward(std::move(bringForward)), m_notice(std::move(notice))
{}

void AlarmTrigger::ring(AlarmFlags& flags)
{
    flags.AlarmShowing = true;
    m_alert.AlarmTimer->start();
    // Asked before the window is brought forward, which would put it in
    // sight.
    const bool notify = m_notice.notifications && m_notice.outOfSight && m_notice.outOfSight();
    if (notify)
        m_notice.notifications->showUrgent(m_alert.windowTitle(), m_alert.message(),
                                           TAlarmAlertForm::tr("Stop"),
                                           [this] { m_alert.confirm(); });
    if (m_bringForward)
        m_bringForward();
    m_alert.runModal();
    if (notify)
        m_notice.notifications->withdraw();
    m_alert.AlarmTimer->stop();
    flags.AlarmShowing = false;
    flags.AlarmDone = true;
}
