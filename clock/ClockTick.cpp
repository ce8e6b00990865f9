#include "clock/ClockTick.h"

#include "clock/TickTarget.h"
#include "settings_store/ClockSettings.h"

namespace ClockTick {

int weekDayOf(const QDate& date)
{
    // QDate counts Monday as 1 and Sunday as 7.
    return date.dayOfWeek() % 7 + 1;
}

static void sample(ClockReading& r, const QDateTime& now)
{
    const QTime t = now.time();
    const QDate d = now.date();
    r.Hour = static_cast<uint16_t>(t.hour());
    r.Minute = static_cast<uint16_t>(t.minute());
    r.Second = static_cast<uint16_t>(t.second());
    r.IsPM = r.Hour >= 12;
    r.Day = static_cast<uint16_t>(d.day());
    r.WeekDay = static_cast<uint16_t>(weekDayOf(d));
}

void startupSample(ClockReading& r, const QDateTime& now)
{
    sample(r, now);
    r.PrevHour = r.Hour;
    r.PrevMinute = r.Minute;
    r.PrevSecond = r.Second;
    r.PrevDay = r.Day;
    r.PrevWeekDay = r.WeekDay;
}

void tick(ClockReading& r, const QDateTime& now, const ClockSettings& s, AlarmFlags& flags,
          TickTarget& target)
{
    sample(r, now);

    if (r.Second != r.PrevSecond) {
        if (s.GraphStat && !s.MiniStat) {
            target.secondsDraw();
        } else {
            target.showTimeText();
            if (s.MiniStat)
                target.showMiniTime();
        }
    }
    const bool minuteChanged = r.Minute != r.PrevMinute;
    if (minuteChanged && s.GraphStat)
        target.minutesDraw();
    // The minute of the hour decides, not the time since the last one. The
    // settings keep AnnMin within 1-60; guard anyway rather than divide by 0.
    if (minuteChanged && s.AnnStat && s.AnnMin > 0 && r.Minute % s.AnnMin == 0)
        target.startAnnouncement();
    if (minuteChanged)
        flags.AlarmDone = false;
    if (r.Hour != r.PrevHour && s.GraphStat) {
        target.hoursDraw();
        if (!s.EuroStat)
            target.amPmDraw();
    }
    if (r.WeekDay != r.PrevWeekDay && s.GraphStat)
        target.weekDayDraw(r.WeekDay, r.PrevWeekDay);
    if (s.DateStat && r.Day != r.PrevDay) {
        if (s.GraphStat)
            target.dateDraw();
        else
            target.showDateText();
    }

    r.PrevHour = r.Hour;
    r.PrevMinute = r.Minute;
    r.PrevSecond = r.Second;
    r.PrevDay = r.Day;
    r.PrevWeekDay = r.WeekDay;

    // Last step: Alarm runs a modal dialog whose loop delivers further ticks.
    if (!flags.AlarmShowing && s.AlarmStat && !flags.AlarmDone && r.Hour == s.AlarmHour &&
        r.Minute == s.AlarmMin)
        target.alarm();
}

} // namespace ClockTick
