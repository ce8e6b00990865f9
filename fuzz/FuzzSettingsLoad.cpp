// Any bytes as the settings file, through the whole load into the settings
// and a store, as a start and a close of the program do. The store must
// give back what was loaded, keep every line it does not own, and set aside
// a file it could not understand; a second store must change nothing, and
// one after the user changed a setting only that setting's line.
#include "platform/PolyhoraError.h"
#include "platform/linux/RegistryFile.h"
#include "settings_store/ClockSettings.h"
#include "settings_store/SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "settings load check failed: %s\n", what);
    std::abort();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Key paths name the same key whatever their case and doubled backslashes.
bool isSettingsKey(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const QStringList ours = {QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("Software"),
                              QStringLiteral("Quellmark"), QStringLiteral("Horavox")};
    if (parts.size() != ours.size())
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (parts[i].compare(ours[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// Every segment of `before` that is not one of the settings' own values is
// found in `after`, in order; one that had no line end may have got one.
bool keepsForeignLines(const RegistryCodec::Hive& before, const RegistryCodec::Hive& after)
{
    QList<bool> owned(before.segments.size(), false);
    for (const RegistryCodec::Key& key : before.keys) {
        if (!isSettingsKey(key.path))
            continue;
        for (const RegistryCodec::Entry& e : key.entries)
            owned[e.segment] = true;
    }
    qsizetype j = 0;
    for (qsizetype i = 0; i < before.segments.size(); ++i) {
        if (owned[i])
            continue;
        const QByteArray& s = before.segments[i];
        while (j < after.segments.size() && !after.segments[j].startsWith(s))
            ++j;
        if (j == after.segments.size())
            return false;
        ++j;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In memory where there is a place for it: every store syncs the file.
    static QTemporaryDir dir((QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                  ? QStringLiteral("/dev/shm")
                                  : QDir::tempPath()) +
                             QStringLiteral("/fuzz-settings-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    const QString aside = path + QStringLiteral(".damaged-2026-10-25");
    QFile::remove(aside);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            fail("cannot write the input");
    }
    const RegistryCodec::Hive before = RegistryCodec::parse(bytes);

    RegistryFile registry(path, [] { return QDate(2026, 10, 25); });
    SettingsStore store(registry);
    store.firstRunTest();
    ClockSettings settings;
    WindowPosition position;
    QString unusable;
    try {
        store.load(settings, position, {});
    } catch (const PolyhoraError& e) {
        // Values of types the settings cannot use: the rest is loaded, and
        // stored as read; those keep their lines.
        unusable = e.message();
    }
    if (registry.readOnly())
        fail("a regular file was taken as unreadable");
    try {
        store.store(settings, position);
    } catch (const PolyhoraError&) {
        fail("the store failed");
    }
    const QByteArray stored = readAll(path);

    if (before.content == RegistryCodec::Content::Damaged) {
        if (readAll(aside) != bytes)
            fail("a damaged file was not set aside whole");
    } else if (!keepsForeignLines(before, RegistryCodec::parse(stored))) {
        fail("a line the settings do not own was lost");
    }

    ClockSettings again;
    WindowPosition againPosition;
    QString unusableAgain;
    try {
        store.load(again, againPosition, {});
    } catch (const PolyhoraError& e) {
        unusableAgain = e.message();
    }
    // The kept values and no others: what the store wrote reads back.
    if (unusableAgain != unusable)
        fail("the values read back as the wrong type are not those kept");
    if (!(again == settings) || !(againPosition == position))
        fail("the settings read back differ from those stored");
    store.store(again, againPosition);
    if (readAll(path) != stored)
        fail("a second store of the same settings changed the file");

    // The user changes one setting: its line changes, and no other.
    again.AlarmMin = (again.AlarmMin + 1) % 60;
    store.store(again, againPosition);
    const RegistryCodec::Hive one = RegistryCodec::parse(stored);
    const RegistryCodec::Hive two = RegistryCodec::parse(readAll(path));
    qsizetype line = -1;
    for (const RegistryCodec::Key& key : one.keys)
        if (isSettingsKey(key.path))
            for (const RegistryCodec::Entry& e : key.entries)
                if (e.name.compare(QStringLiteral("AlarmMin"), Qt::CaseInsensitive) == 0)
                    line = e.segment;
    if (line < 0 || one.segments.size() != two.segments.size())
        fail("a change of one setting added or took lines");
    for (qsizetype i = 0; i < one.segments.size(); ++i)
        if (i != line && one.segments[i] != two.segments[i])
            fail("a change of one setting touched another line");
    return 0;
}
