#include "clock/ClockTicker.h"

#include "clock/HourForm.h"
#include "clock/QuietHours.h"
#include "settings_store/ClockSettings.h"

namespace {

void sample(ClockReading& r, const QDateTime& now)
{
    const QTime t = now.time();
    const QDate d = now.date();
    r.Hour = static_cast<uint16_t>(t.hour());
    r.Minute = static_cast<uint16_t>(t.minute());
    r.Second = static_cast<uint16_t>(t.second());
    r.IsPM = HourForm::isPM(r.Hour);
    r.Day = static_cast<uint16_t>(d.day());
    r.WeekDay = static_cast<uint16_t>(ClockTicker::weekDayOf(d));
}

void rememberAsPrevious(ClockReading& r)
{
    r.PrevHour = r.Hour;
    r.PrevMinute = r.Minute;
    r.PrevSecond = r.Second;
    r.PrevDay = r.Day;
    r.PrevWeekDay = r.WeekDay;
}

// Whether the clock went from before today's alarm minute to after it
// between two ticks, so that no tick saw the minute: the time was set
// forward, daylight saving time skipped the hour, or the machine slept.
bool skippedOver(const QDateTime& previous, const QDateTime& now, int hour, int minute)
{
    const int alarmAt = hour * 60 + minute;
    const auto minuteOfDay = [](const QTime& t) { return t.hour() * 60 + t.minute(); };
    const bool before = previous.date() < now.date() ||
                        (previous.date() == now.date() && minuteOfDay(previous.time()) < alarmAt);
    return before && minuteOfDay(now.time()) > alarmAt;
}

} // namespace

ClockTicker::ClockTicker(const ClockSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{}

int ClockTicker::weekDayOf(const QDate& date)
{
    // QDate counts Monday as 1 and Sunday as 7.
    return date.dayOfWeek() % 7 + 1;
}

void ClockTicker::startupSample(const QDateTime& now)
{
    sample(m_reading, now);
    rememberAsPrevious(m_reading);
}

void ClockTicker::tick(const QDateTime& now)
{
    ClockReading& r = m_reading;
    QDateTime previous = m_previous;
    if (!previous.isValid()) {
        // The first tick: the start-up sample came before it.
        const QDate date = r.PrevDay == now.date().day() ? now.date() : now.date().addDays(-1);
        previous = QDateTime(date, QTime(r.PrevHour, r.PrevMinute, r.PrevSecond));
    }
    sample(r, now);

    if (r.Second != r.PrevSecond)
        emit secondChanged(r);
    const bool newMinute = r.Minute != r.PrevMinute;
    if (newMinute) {
        emit minuteChanged(r);
        if (announcementIsDue(now))
            emit announcementDue();
    }
    // A new day is a new alarm, even when the clock lands in the same minute.
    if (newMinute || r.Day != r.PrevDay)
        m_flags.AlarmDone = false;
    if (r.Hour != r.PrevHour)
        emit hourChanged(r);
    if (r.WeekDay != r.PrevWeekDay)
        emit weekDayChanged(r);
    if (r.Day != r.PrevDay)
        emit dayChanged(r);

    rememberAsPrevious(r);
    m_previous = now;

    // Last step: the alarm runs a modal dialog whose loop delivers further
    // ticks.
    if (alarmIsDue(previous, now)) {
        m_alarmDay = now.date();
        emit alarmDue();
    }
}

bool ClockTicker::announcementIsDue(const QDateTime& now)
{
    // The minute of the hour decides, not the time since the last one. The
    // settings keep AnnMin within 1-60; guard anyway rather than divide by 0.
    // A clock set back into a minute already announced stays quiet, and so
    // do the quiet hours.
    const ClockSettings& s = m_settings;
    const qint64 minute = now.toSecsSinceEpoch() / 60;
    const ClockReading& r = m_reading;
    if (!s.AnnStat || s.AnnMin <= 0 || r.Minute % s.AnnMin != 0 || minute <= m_announcedMinute ||
        (s.QuietStat && QuietHours::covers(s.QuietFrom, s.QuietTo, r.Hour * 60 + r.Minute)))
        return false;
    m_announcedMinute = minute;
    return true;
}

bool ClockTicker::alarmIsDue(const QDateTime& previous, const QDateTime& now)
{
    const ClockSettings& s = m_settings;
    const bool inMinute = m_reading.Hour == s.AlarmHour && m_reading.Minute == s.AlarmMin;
    const bool due = inMinute || skippedOver(previous, now, s.AlarmHour, s.AlarmMin);
    const bool rangToday = m_alarmDay.isValid() && m_alarmDay >= now.date();
    return !m_flags.AlarmShowing && s.AlarmStat && !m_flags.AlarmDone && due && !rangToday;
}
