// Reads any bytes as a settings file, writes the result back and reads that
// again. A save must never change a value the user had, so the second read
// has to give the same keys and values as the first, and a second save the
// same bytes as the first. Each key and each value name is held only once.
#include "RegistryFile.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, qsizetype key, qsizetype entry)
{
    std::fprintf(stderr, "settings file check failed: %s (key %lld, entry %lld)\n", what,
                 static_cast<long long>(key), static_cast<long long>(entry));
    std::abort();
}

void compareHives(const RegistryFile::Hive& a, const RegistryFile::Hive& b)
{
    if (a.keys.size() != b.keys.size())
        fail("number of keys", -1, -1);
    for (qsizetype k = 0; k < a.keys.size(); ++k) {
        const RegistryFile::Key& ka = a.keys[k];
        const RegistryFile::Key& kb = b.keys[k];
        if (ka.path != kb.path)
            fail("key path", k, -1);
        if (ka.entries.size() != kb.entries.size())
            fail("number of entries", k, -1);
        for (qsizetype e = 0; e < ka.entries.size(); ++e) {
            const RegistryFile::Entry& ea = ka.entries[e];
            const RegistryFile::Entry& eb = kb.entries[e];
            if (ea.comment != eb.comment)
                fail("comment or value", k, e);
            if (ea.comment)
                continue;
            if (ea.name != eb.name)
                fail("value name", k, e);
            if (ea.value.type != eb.value.type)
                fail("value type", k, e);
            if (ea.value.text != eb.value.text)
                fail("value text", k, e);
            if (ea.value.data != eb.value.data)
                fail("value data", k, e);
        }
    }
}

bool sameParts(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// Names compare without regard to case, so a key, and a value in a key, is
// held once however its lines spell it. Checked pair by pair, which is slow,
// so only on hives of modest size.
void checkMerged(const RegistryFile::Hive& hive)
{
    constexpr qsizetype Limit = 200;
    if (hive.keys.size() > Limit)
        return;
    QList<QStringList> parts;
    for (const RegistryFile::Key& key : hive.keys)
        parts.append(key.path.split(QLatin1Char('\\'), Qt::SkipEmptyParts));
    for (qsizetype k = 0; k < hive.keys.size(); ++k) {
        for (qsizetype j = 0; j < k; ++j)
            if (sameParts(parts[j], parts[k]))
                fail("key held twice", k, j);
        const QList<RegistryFile::Entry>& entries = hive.keys[k].entries;
        if (entries.size() > Limit)
            continue;
        for (qsizetype e = 0; e < entries.size(); ++e)
            for (qsizetype f = 0; f < e; ++f)
                if (!entries[e].comment && !entries[f].comment &&
                    entries[e].name.compare(entries[f].name, Qt::CaseInsensitive) == 0)
                    fail("value held twice", k, e);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RegistryFile::Hive first = RegistryFile::parse(bytes);
    checkMerged(first);
    const QByteArray written = RegistryFile::serialize(first);
    const RegistryFile::Hive second = RegistryFile::parse(written);
    compareHives(first, second);
    if (RegistryFile::serialize(second) != written)
        fail("second save differs from the first", -1, -1);
    return 0;
}
