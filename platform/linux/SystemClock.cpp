#include "platform/linux/SystemClock.h"

#include <QLocale>
#include <QRegularExpression>

#include <chrono>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

ClockSample SystemClock::sample() const
{
    using namespace std::chrono;
    const long long us =
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return {QDateTime::fromMSecsSinceEpoch(us / 1000), static_cast<int>(us % 1'000'000)};
}

QString SystemClock::timeFormat(const QLocale& locale)
{
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(zone);
    return format.trimmed();
}

QString SystemClock::timeText(const QTime& time, const QLocale& locale)
{
    return locale.toString(time, timeFormat(locale));
}

QString SystemClock::timeToStr(const QTime& time) const
{
    // The regional settings are read once per run, so the format is worked
    // out once, not at every tick.
    if (m_format.isNull()) {
        m_locale = QLocale::system();
        m_format = timeFormat(m_locale);
    }
    return m_locale.toString(time, m_format);
}
