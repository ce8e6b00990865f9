// Compares the stored-integer conversion with a second, deliberately plain
// reading of the same rules on every text the fuzzer makes up (the bytes are
// taken as UTF-8, so any character can turn up).
#include "settings_store/IntText.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool isDec(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int hexVal(char16_t c)
{
    if (isDec(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

std::optional<int32_t> reference(std::u16string s)
{
    if (s.size() > 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X'))
        s = u"$" + s.substr(2);
    const size_t start = s.find_first_not_of(u' ');
    if (start == std::u16string::npos)
        return std::nullopt; // empty, or spaces only
    const std::u16string body = s.substr(start);

    if (body[0] == u'$') {
        const std::u16string digits = body.substr(1);
        if (digits.empty() || digits.size() > 8)
            return std::nullopt;
        uint64_t v = 0;
        for (char16_t c : digits) {
            if (hexVal(c) < 0)
                return std::nullopt;
            v = v * 16 + static_cast<uint64_t>(hexVal(c));
        }
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }

    size_t k = 0;
    bool negative = false;
    if (body[0] == u'+' || body[0] == u'-') {
        negative = body[0] == u'-';
        k = 1;
    }
    const std::u16string digits = body.substr(k);
    if (digits.empty())
        return std::nullopt;
    for (char16_t c : digits)
        if (!isDec(c))
            return std::nullopt;
    // Leading zeros do not count towards the size of the number.
    const size_t nz = digits.find_first_not_of(u'0');
    const std::u16string significant = nz == std::u16string::npos ? u"" : digits.substr(nz);
    if (significant.size() > 10)
        return std::nullopt;
    int64_t v = 0;
    for (char16_t c : significant)
        v = v * 10 + (c - u'0');
    if (v > 2147483647)
        return std::nullopt;
    return static_cast<int32_t>(negative ? -v : v);
}

void show(const char* label, const std::optional<int32_t>& v)
{
    if (v)
        std::fprintf(stderr, "%s: %d\n", label, *v);
    else
        std::fprintf(stderr, "%s: does not convert\n", label);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<int32_t> got = strToInt(text);
    const std::optional<int32_t> want = reference(text.toStdU16String());
    if (got != want) {
        std::fprintf(stderr, "text: \"%s\"\n", text.toUtf8().constData());
        show("strToInt", got);
        show("expected", want);
        std::abort();
    }
    // What the store writes for a number must read back as that number. The
    // one exception is the pattern $80000000: its decimal text lies below the
    // decimal range and does not convert.
    if (got && *got != INT32_MIN && strToInt(QString::number(*got)) != got) {
        std::fprintf(stderr, "decimal text of %d does not read back\n", *got);
        std::abort();
    }
    return 0;
}
