#pragma once

#include <functional>

class TAlarmAlertForm;
struct AlarmFlags;

// The main window's Alarm: rings until the user confirms the alert.
class AlarmTrigger final
{
public:
    // bringForward puts the main window in front of the others.
    AlarmTrigger(TAlarmAlertForm& alert, std::function<void()> bringForward);

    // Shows the alert and returns once it is confirmed. The flags keep the
    // ticks that run meanwhile, and those of the rest of the minute, from
    // raising it again.
    void Alarm(AlarmFlags& flags);

private:
    TAlarmAlertForm& m_alert;
    std::function<void()> m_bringForward;
};
