#include "platform/linux/SystemClock.h"

#include <QLocale>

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

QString SystemClock::withoutZone(const QString& format)
{
    // By hand rather than by a regular expression: the expression engine is
    // half a megabyte of library brought in for this alone.
    const auto isWord = [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
    };
    const auto isBlank = [](QChar c) {
        return c == u' ' || (c.unicode() >= 9 && c.unicode() <= 13);
    };
    QString kept;
    kept.reserve(format.size());
    for (qsizetype i = 0; i < format.size();) {
        if (format.at(i) == u't' && (i == 0 || !isWord(format.at(i - 1)))) {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == u't')
                ++end;
            if (end == format.size() || !isWord(format.at(end))) {
                while (!kept.isEmpty() && isBlank(kept.back()))
                    kept.chop(1);
                i = end;
                continue;
            }
        }
        kept += format.at(i++);
    }
    return kept.trimmed();
}

QString SystemClock::timeFormat(const QLocale& locale)
{
    return withoutZone(locale.timeFormat(QLocale::LongFormat));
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
