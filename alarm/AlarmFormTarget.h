#pragma once

// What the alarm settings dialog changes in the main window once the user
// has confirmed it. The main window implements it.
class AlarmFormTarget
{
public:
    virtual ~AlarmFormTarget() = default;
    // The text display's alarm and announcement states; the display owns
    // their texts.
    virtual void showAlarmLabel(bool alarmOn) = 0;
    virtual void showAnnounceLabel(bool announceOn) = 0;
    // Runs the main window's paint handler at once, so that the panel's
    // alarm and announcement indicators follow the new settings.
    virtual void paintNow() = 0;
};
