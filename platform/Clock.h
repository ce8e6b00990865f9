#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

// The local clock and the user's regional time format.
class Clock
{
public:
    virtual ~Clock() = default;
    // The current local date and time.
    virtual QDateTime now() const = 0;
    // The microseconds past the current second, for timing the tick.
    virtual int microsecondsOfSecond() const { return now().time().msec() * 1000; }
    // A time in the user's long time format (with seconds, no time zone).
    virtual QString timeToStr(const QTime& time) const = 0;
};
