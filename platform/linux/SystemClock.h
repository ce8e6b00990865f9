#pragma once

#include "platform/Clock.h"

#include <QLocale>

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    ClockSample sample() const override;
    QString timeToStr(const QTime& time) const override;

    // A time in a locale's long time format, without its time-zone fields:
    // a zone name would not fit the time box and says nothing on a desk clock.
    static QString timeText(const QTime& time, const QLocale& locale);
    // A time format without its time-zone fields ("t" to "tttt", each a word
    // of its own) and the blanks before them.
    static QString withoutZone(const QString& format);

private:
    static QString timeFormat(const QLocale& locale);

    mutable QLocale m_locale;
    mutable QString m_format;
};
