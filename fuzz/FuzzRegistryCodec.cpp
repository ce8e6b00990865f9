// Reads any bytes as a settings file and makes the changes the program makes.
// Reading must keep every byte; a change must keep every line it does not
// touch, and read back as made; names are held once without regard to case.
// A value of any type, in either version of the format, changed to a text
// changes its own line and no other; its text written again unchanged
// changes nothing.
#include "platform/linux/RegistryCodec.h"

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

const QString Settings = QStringLiteral("\\Software\\Quellmark\\Horavox");
const QString FullSettings = QStringLiteral("HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox");

bool sameParts(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

QStringList partsOf(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Names compare without regard to case, so a key, and a value in a key, is
// held once however its lines spell it. Checked pair by pair, which is slow,
// so only on hives of modest size.
void checkMerged(const RegistryCodec::Hive& hive)
{
    constexpr qsizetype Limit = 200;
    if (hive.keys.size() > Limit)
        return;
    QList<QStringList> parts;
    for (const RegistryCodec::Key& key : hive.keys)
        parts.append(partsOf(key.path));
    for (qsizetype k = 0; k < hive.keys.size(); ++k) {
        for (qsizetype j = 0; j < k; ++j)
            if (sameParts(parts[j], parts[k]))
                fail("key held twice", k, j);
        const QList<RegistryCodec::Entry>& entries = hive.keys[k].entries;
        for (qsizetype e = 0; e < entries.size(); ++e) {
            if (entries[e].segment < 0 || entries[e].segment >= hive.segments.size())
                fail("entry outside the file", k, e);
            for (qsizetype f = 0; f < e && entries.size() <= Limit; ++f)
                if (entries[e].name.compare(entries[f].name, Qt::CaseInsensitive) == 0)
                    fail("value held twice", k, e);
        }
    }
}

bool isSettingsKey(const RegistryCodec::Key& key)
{
    return sameParts(partsOf(key.path), partsOf(FullSettings));
}

// Every key and value outside the settings key, as read.
QList<RegistryCodec::Key> otherKeys(const RegistryCodec::Hive& hive)
{
    QList<RegistryCodec::Key> keys;
    for (const RegistryCodec::Key& key : hive.keys)
        if (!isSettingsKey(key))
            keys.append(key);
    return keys;
}

void compareKeys(const QList<RegistryCodec::Key>& a, const QList<RegistryCodec::Key>& b)
{
    // Keys the change made (the maker key and its parents) may come on top.
    QList<QStringList> partsB;
    for (const RegistryCodec::Key& key : b)
        partsB.append(partsOf(key.path));
    qsizetype j = 0;
    for (qsizetype k = 0; k < a.size(); ++k, ++j) {
        const QStringList partsA = partsOf(a[k].path);
        while (j < b.size() && !sameParts(partsA, partsB[j]))
            ++j;
        if (j == b.size())
            fail("key lost", k, -1);
        if (a[k].entries.size() != b[j].entries.size())
            fail("number of values", k, -1);
        for (qsizetype e = 0; e < a[k].entries.size(); ++e) {
            const RegistryCodec::Entry& ea = a[k].entries[e];
            const RegistryCodec::Entry& eb = b[j].entries[e];
            if (ea.name != eb.name || ea.value.type != eb.value.type ||
                ea.value.text != eb.value.text || ea.value.data != eb.value.data)
                fail("value changed", k, e);
        }
    }
}

// One value of the settings key, whatever its type, as the store changes it.
void changeOneValue(const RegistryCodec::Hive& first, size_t pick)
{
    qsizetype k = -1;
    for (qsizetype i = 0; i < first.keys.size() && k < 0; ++i)
        if (isSettingsKey(first.keys[i]) && !first.keys[i].entries.isEmpty())
            k = i;
    if (k < 0)
        return;
    const QList<RegistryCodec::Entry>& entries = first.keys[k].entries;
    const RegistryCodec::Entry& entry = entries[static_cast<qsizetype>(pick) % entries.size()];
    // The entry is found by its name in the first key of that path.
    const qsizetype found = [&] {
        for (qsizetype i = 0; i < first.keys.size(); ++i)
            if (isSettingsKey(first.keys[i]))
                return i;
        return qsizetype(-1);
    }();
    if (found != k)
        return;

    // Unchanged text, in whichever form it is written: not a byte moves.
    if (entry.value.isText()) {
        RegistryCodec::Hive same = first;
        if (!RegistryCodec::putString(same, Settings, entry.name, entry.value.text))
            fail("unchanged value not written", k, entry.segment);
        if (same.segments != first.segments)
            fail("an unchanged text changed the file", k, entry.segment);
    }

    // A text as the user gives one: whole characters, no NUL.
    const QString text = QStringLiteral("fuzz \u00e9\n%1").arg(pick);
    RegistryCodec::Hive changed = first;
    if (!RegistryCodec::putString(changed, Settings, entry.name, text))
        fail("value not written", k, entry.segment);
    if (changed.segments.size() != first.segments.size())
        fail("a change added or took lines", k, entry.segment);
    for (qsizetype i = 0; i < first.segments.size(); ++i)
        if (i != entry.segment && changed.segments[i] != first.segments[i])
            fail("a change touched another line", k, i);
    const RegistryCodec::Hive again = RegistryCodec::parse(RegistryCodec::serialize(changed));
    const std::optional<RegValue> back = RegistryCodec::value(again, Settings, entry.name);
    if (!back || back->type != static_cast<int>(RegType::String) || back->text != text)
        fail("the changed value reads back wrong", k, entry.segment);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RegistryCodec::Hive first = RegistryCodec::parse(bytes);
    if (RegistryCodec::serialize(first) != bytes)
        fail("a byte was not kept", -1, -1);
    checkMerged(first);
    changeOneValue(first, size);

    // The changes a store makes: the key, one value changed, one new.
    RegistryCodec::Hive changed = first;
    if (!RegistryCodec::addKey(changed, Settings))
        fail("key not made", -1, -1);
    const QString a = QStringLiteral("AlarmHour"), b = QStringLiteral("Fuzz\u00e9\"\\");
    const QString textA = QStringLiteral("7"), textB = QStringLiteral("a\nb\\\"c\r");
    if (!RegistryCodec::putString(changed, Settings, a, textA) ||
        !RegistryCodec::putString(changed, Settings, b, textB))
        fail("value not written", -1, -1);

    const RegistryCodec::Hive second = RegistryCodec::parse(RegistryCodec::serialize(changed));
    checkMerged(second);
    RegistryCodec::Hive probe = second;
    for (const RegistryCodec::Key& key : second.keys) {
        if (!isSettingsKey(key))
            continue;
        for (const RegistryCodec::Entry& e : key.entries) {
            if (e.name.compare(a, Qt::CaseInsensitive) == 0 && e.value.text != textA)
                fail("changed value reads back wrong", -1, -1);
            if (e.name.compare(b, Qt::CaseInsensitive) == 0 && e.value.text != textB)
                fail("new value reads back wrong", -1, -1);
        }
    }
    // Written again, the same values change nothing.
    RegistryCodec::putString(probe, Settings, a, textA);
    RegistryCodec::putString(probe, Settings, b, textB);
    if (probe.segments != second.segments)
        fail("the same values written twice changed the file", -1, -1);
    if (!changed.setAside)
        compareKeys(otherKeys(first), otherKeys(second));
    return 0;
}
