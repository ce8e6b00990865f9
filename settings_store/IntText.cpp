#include "settings_store/IntText.h"

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool isDecimal(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

std::optional<int32_t> strToInt(const QString& text)
{
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        return readInteger(QLatin1Char('$') + text.mid(2));
    return readInteger(text);
}

std::optional<int32_t> readInteger(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    if (i == s.size())
        return std::nullopt;

    if (s[i] == u'$') {
        ++i;
        const qsizetype first = i;
        uint32_t pattern = 0;
        for (; i < s.size(); ++i) {
            const int d = hexDigit(s[i]);
            if (d < 0 || i - first == 8)
                return std::nullopt;
            pattern = (pattern << 4) | static_cast<uint32_t>(d);
        }
        if (i == first)
            return std::nullopt;
        return static_cast<int32_t>(pattern);
    }

    bool negative = false;
    if (s[i] == u'+' || s[i] == u'-') {
        negative = s[i] == u'-';
        ++i;
    }
    const qsizetype first = i;
    int64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        if (!isDecimal(s[i]))
            return std::nullopt;
        magnitude = magnitude * 10 + (s[i].unicode() - u'0');
        if (magnitude > INT32_MAX)
            return std::nullopt;
    }
    if (i == first)
        return std::nullopt;
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
