#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

// One reading of the clock: the local date and time, and how far into its
// second it was taken, to the microsecond.
struct ClockSample
{
    QDateTime local;
    int usOfSecond = 0;
};

// The local clock and the user's regional time format.
class Clock
{
public:
    virtual ~Clock() = default;
    // The current local date and time.
    virtual QDateTime now() const = 0;
    // The current local date and time with the microseconds past its
    // second, from one reading, for the tick and its timing.
    virtual ClockSample sample() const
    {
        const QDateTime local = now();
        return {local, local.time().msec() * 1000};
    }
    // A time in the user's long time format (with seconds, no time zone).
    virtual QString timeToStr(const QTime& time) const = 0;
};
