#include "SystemClock.h"

#include <QLocale>
#include <QRegularExpression>

#include <chrono>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

int SystemClock::microsecondsOfSecond() const
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(since).count() %
                            1'000'000);
}

QString SystemClock::timeText(const QTime& time, const QLocale& locale)
{
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(zone);
    return locale.toString(time, format.trimmed());
}

QString SystemClock::timeToStr(const QTime& time) const
{
    return timeText(time, QLocale::system());
}
