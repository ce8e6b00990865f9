#pragma once

#include "clock/ClockReading.h"

#include <QDateTime>

struct ClockSettings;
class TickTarget;

// The main window's alarm flags, read and written by the tick.
struct AlarmFlags
{
    bool AlarmShowing = false;
    bool AlarmDone = false;
};

namespace ClockTick {

// Weekday numbering used throughout: 1 = Sunday ... 7 = Saturday.
int weekDayOf(const QDate& date);

// The start-up sample: fills the reading and makes it its own previous value,
// so that the first tick sees nothing changed.
void startupSample(ClockReading& reading, const QDateTime& now);

// One tick: sample, act on each changed field in order, remember the values,
// test the alarm.
void tick(ClockReading& reading, const QDateTime& now, const ClockSettings& settings,
          AlarmFlags& flags, TickTarget& target);

} // namespace ClockTick
