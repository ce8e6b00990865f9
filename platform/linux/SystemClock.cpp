#include "SystemClock.h"

#include <QLocale>
#include <QRegularExpression>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

QString SystemClock::longTimeFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // "t", "tt", "ttt", "tttt" name the time zone; drop them with the blank
    // before them so that "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return format.trimmed();
}

QString SystemClock::timeToStr(const QTime& time) const
{
    if (m_format.isEmpty())
        m_format = longTimeFormat();
    return QLocale::system().toString(time, m_format);
}
