#include "NumberText.h"

#include <cstdint>
#include <limits>

namespace {
int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}
} // namespace

NumberReading readNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    if (i == n)
        return {};

    if (text.at(i) == u'$') {
        ++i;
        if (i == n)
            return {};
        uint64_t v = 0;
        for (; i < n; ++i) {
            const int digit = hexDigit(text.at(i).unicode());
            if (digit < 0)
                return {};
            v = v * 16 + static_cast<uint64_t>(digit);
            if (v > std::numeric_limits<uint32_t>::max())
                return {};
        }
        // Eight hex digits fill the 32 bits, the sign bit included.
        return {true, static_cast<int32_t>(static_cast<uint32_t>(v))};
    }

    bool negative = false;
    if (text.at(i) == u'+' || text.at(i) == u'-') {
        negative = text.at(i) == u'-';
        ++i;
    }
    if (i == n)
        return {};
    int64_t v = 0;
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return {};
        v = v * 10 + (c - u'0');
        if (v > limit)
            return {};
    }
    return {true, static_cast<int>(negative ? -v : v)};
}
