#pragma once

#include <functional>

class Notifications;
class TAlarmAlertForm;
struct AlarmFlags;

// Where the main window is out of sight when the alarm rings (hidden in the
// tray, minimized, on another workspace), a desktop notice tells of it as
// well, with a Stop button that confirms the alarm as OK does; it is
// withdrawn when the alarm is confirmed.
struct AlarmNotice
{
    Notifications* notifications = nullptr;
    std::function<bool()> outOfSight;
};

// The main window's Alarm: rings until the user confirms the alert.
class AlarmTrigger final
{
public:
    // bringForward puts the main window in front of the others.
    AlarmTrigger(TAlarmAlertForm& alert, std::function<void()> bringForward,
                 AlarmNotice notice = {});

    // Shows the alert and returns once it is confirmed. The flags keep the
    // ticks that run meanwhile, and those of the rest of the minute, from
    // raising it again.
    void ring(AlarmFlags& flags);

private:
    TAlarmAlertForm& m_alert;
    std::function<void()> m_bringForward;
    AlarmNotice m_notice;
};
