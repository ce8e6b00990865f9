#pragma once

#include "clock/ClockReading.h"

#include <QDateTime>

#include <limits>

struct ClockSettings;
class TickTarget;

// The main window's alarm flags, read and written by the tick.
struct AlarmFlags
{
    bool AlarmShowing = false;
    bool AlarmDone = false;
    // What the ticks remember so that a clock that jumps (set by hand, a
    // change of daylight saving time, a resume from suspend) neither repeats
    // nor loses the alarm: the calendar day it last rang on, the previous
    // tick's time, and the last minute announced (minutes since the epoch, so
    // that the hour repeated in autumn is announced again).
    QDate m_alarmDay;
    QDateTime m_previous;
    qint64 m_announcedMinute = std::numeric_limits<qint64>::min();
};

namespace ClockTick {

// Weekday numbering used throughout: 1 = Sunday ... 7 = Saturday.
int weekDayOf(const QDate& date);

// The start-up sample: fills the reading and makes it its own previous value,
// so that the first tick sees nothing changed.
void startupSample(ClockReading& reading, const QDateTime& now);

// One tick: sample, act on each changed field in order, remember the values,
// test the alarm. The alarm rings at most once a calendar day: in its minute,
// or at the first tick after a jump of the clock over that minute. An
// announcement is made at most once for each minute.
void tick(ClockReading& reading, const QDateTime& now, const ClockSettings& settings,
          AlarmFlags& flags, TickTarget& target);

} // namespace ClockTick
