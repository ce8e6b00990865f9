#include "display/TextDisplay.h"

#include <QCoreApplication>

#include "clock/HourForm.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QStringList>

namespace TextDisplay {

QString twoCharNumber(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char(' '));
}

QString miniTimeText(int hour, int minute, bool euro)
{
    const int shown = HourForm::shownHour(hour, euro);
    QString text = twoCharNumber(shown) + QLatin1Char(':') +
                   QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
    if (!euro)
        text += HourForm::isPM(hour) ? QStringLiteral(" PM") : QStringLiteral(" AM");
    return text;
}

QString alarmText(bool alarmOn)
{
    return alarmOn ? QCoreApplication::translate("TextDisplay", "ALARM ON")
                   : QCoreApplication::translate("TextDisplay", "ALARM OFF");
}

QString announceText(bool announceOn)
{
    return announceOn ? QCoreApplication::translate("TextDisplay", "ANNOUNCE ON")
                      : QCoreApplication::translate("TextDisplay", "ANNOUNCE OFF");
}

QString stateText(const ShownState& state)
{
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("TextDisplay", text);
    };
    QStringList parts;
    if (state.day > 0)
        parts << tr("date %1").arg(state.day);
    if (state.alarmOn)
        parts << tr("alarm on at %1")
                     .arg(miniTimeText(state.alarmHour, state.alarmMin, state.euro).trimmed());
    else
        parts << tr("alarm off");
    if (!state.announceOn)
        parts << tr("announce off");
    else if (state.announceMinutes == 1)
        parts << tr("announce every minute");
    else
        parts << QCoreApplication::translate("TextDisplay", "announce every %n minutes", nullptr,
                                             state.announceMinutes);
    return parts.join(QStringLiteral(", "));
}

DispFontSizes dispFontSizes(int size)
{
    if (size >= 24)
        return {size, size - 6, size - 16};
    return {size, 18, 8};
}

QFont displayFont(const QString& family, int pointSize)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

QString shownFace(const QString& face, int pointSize)
{
    return QFontInfo(displayFont(face, pointSize)).family();
}

} // namespace TextDisplay
