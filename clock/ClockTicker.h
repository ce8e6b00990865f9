#pragma once

#include "clock/AlarmFlags.h"
#include "clock/ClockReading.h"

#include <QDateTime>
#include <QObject>

#include <limits>

struct ClockSettings;

// The clock's tick: samples the time, tells what changed, and decides when
// the announcement and the alarm are due. Each tick emits, in this order and
// only for what changed: secondChanged, minuteChanged, announcementDue,
// hourChanged, weekDayChanged, dayChanged, then alarmDue last. The reading's
// previous values are already current again when alarmDue is emitted, so a
// tick run inside the alarm's modal loop sees nothing changed.
class ClockTicker final : public QObject
{
    Q_OBJECT
public:
    // settings is read at each tick and must outlive the ticker.
    explicit ClockTicker(const ClockSettings& settings, QObject* parent = nullptr);

    // Weekday numbering used throughout: 1 = Sunday ... 7 = Saturday.
    static int weekDayOf(const QDate& date);

    // The start-up sample: fills the reading and makes it its own previous
    // value, so that the first tick sees nothing changed.
    void startupSample(const QDateTime& now);
    // One tick at the instant `now`.
    void tick(const QDateTime& now);

    const ClockReading& reading() const { return m_reading; }
    // Set by the alarm; AlarmDone is cleared here at a change of minute.
    AlarmFlags& alarmFlags() { return m_flags; }

    // A changed alarm is a new alarm, even on a day the old one rang.
    void alarmChanged() { m_alarmDay = QDate(); }

signals:
    // The reading's Prev fields still hold the previous tick's values.
    void secondChanged(const ClockReading& reading);
    void minuteChanged(const ClockReading& reading);
    void hourChanged(const ClockReading& reading);
    void weekDayChanged(const ClockReading& reading);
    void dayChanged(const ClockReading& reading);
    // Time to speak the time: the minute changed into one that the
    // announcement's period names, and that minute was not announced yet.
    void announcementDue();
    // Time to ring: at most once a calendar day, in the alarm's minute or at
    // the first tick after a jump of the clock over it.
    void alarmDue();

private:
    bool announcementIsDue(const QDateTime& now);
    bool alarmIsDue(const QDateTime& previous, const QDateTime& now);

    const ClockSettings& m_settings;
    ClockReading m_reading;
    AlarmFlags m_flags;
    // What the ticks remember so that a clock that jumps (set by hand, a
    // change of daylight saving time, a resume from suspend) neither repeats
    // nor loses the alarm: the calendar day it last rang on, the previous
    // tick's time, and the last minute announced (minutes since the epoch, so
    // that the hour repeated in autumn is announced again).
    QDate m_alarmDay;
    QDateTime m_previous;
    qint64 m_announcedMinute = std::numeric_limits<qint64>::min();
};
