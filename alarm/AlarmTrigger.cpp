#include "alarm/AlarmTrigger.h"

#include "alarm/TAlarmAlertForm.h"
#include "clock/AlarmFlags.h"

#include <QTimer>

AlarmTrigger::AlarmTrigger(TAlarmAlertForm& alert, std::function<void()> bringForward)
    : m_alert(alert), m_bringForward(std::move(bringForward))
{}

void AlarmTrigger::Alarm(AlarmFlags& flags)
{
    flags.AlarmShowing = true;
    m_alert.AlarmTimer->start();
    if (m_bringForward)
        m_bringForward();
    m_alert.runModal();
    m_alert.AlarmTimer->stop();
    flags.AlarmShowing = false;
    flags.AlarmDone = true;
}
