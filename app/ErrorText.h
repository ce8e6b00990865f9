#pragma once

#include <QString>

// The text the application's error box shows for an error: a full stop is
// appended when the last character's code is above the full stop's.
inline QString applicationErrorText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}
