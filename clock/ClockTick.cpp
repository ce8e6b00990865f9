#include "clock/ClockTick.h"

#include "clock/HourForm.h"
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
    r.IsPM = HourForm::isPM(r.Hour);
    r.Day = static_cast<uint16_t>(d.day());
    r.WeekDay = static_cast<uint16_t>(weekDayOf(d));
}

// Whether the clock went from before today's alarm minute to after it
// between two ticks, so that no tick saw the minute: the time was set
// forward, daylight saving time skipped the hour, or the machine slept.
static bool skippedOver(const QDateTime& previous, const QDateTime& now, int hour, int minute)
{
    const int alarmAt = hour * 60 + minute;
    const auto minuteOfDay = [](const QTime& t) { return t.hour() * 60 + t.minute(); };
    const bool before = previous.date() < now.date() ||
                        (previous.date() == now.date() && minuteOfDay(previous.time()) < alarmAt);
    return before && minuteOfDay(now.time()) > alarmAt;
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
    QDateTime previous = flags.m_previous;
    if (!previous.isValid()) {
        // The first tick: the start-up sample came before it.
        const QDate date = r.PrevDay == now.date().day() ? now.date() : now.date().addDays(-1);
        previous = QDateTime(date, QTime(r.PrevHour, r.PrevMinute, r.PrevSecond));
    }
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
    // A clock set back into a minute already announced stays quiet.
    const qint64 minute = now.toSecsSinceEpoch() / 60;
    if (minuteChanged && s.AnnStat && s.AnnMin > 0 && r.Minute % s.AnnMin == 0 &&
        minute > flags.m_announcedMinute) {
        flags.m_announcedMinute = minute;
        target.startAnnouncement();
    }
    // A new day is a new alarm, even when the clock lands in the same minute.
    if (minuteChanged || r.Day != r.PrevDay)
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

    flags.m_previous = now;

    // Last step: Alarm runs a modal dialog whose loop delivers further ticks.
    const QDate today = now.date();
    const bool inMinute = r.Hour == s.AlarmHour && r.Minute == s.AlarmMin;
    const bool due = inMinute || skippedOver(previous, now, s.AlarmHour, s.AlarmMin);
    const bool rangToday = flags.m_alarmDay.isValid() && flags.m_alarmDay >= today;
    if (!flags.AlarmShowing && s.AlarmStat && !flags.AlarmDone && due && !rangToday) {
        flags.m_alarmDay = today;
        target.alarm();
    }
}

} // namespace ClockTick
