#pragma once

class QString;

// What the alarm settings dialog changes in the main window once the user
// has confirmed it. The main window implements it.
class AlarmFormTarget
{
public:
    virtual ~AlarmFormTarget() = default;
    // The text display's alarm state: "ALARM ON" or "ALARM OFF".
    virtual void showAlarmLabel(const QString& text) = 0;
    // The text display's announcement state: "ANNOUNCE ON" or "ANNOUNCE OFF".
    virtual void showAnnounceLabel(const QString& text) = 0;
    // Runs the main window's paint handler at once, so that the panel's
    // alarm and announcement indicators follow the new settings.
    virtual void paintNow() = 0;
};
