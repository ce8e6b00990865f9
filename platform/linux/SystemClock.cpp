#include "SystemClock.h"

#include <QLocale>
#include <QRegularExpression>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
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
