#include "platform/PolyhoraError.h"
#include "platform/linux/RegistryFile.h"
#include "settings_store/ClockSettings.h"
#include "settings_store/IntText.h"
#include "settings_store/SettingsStore.h"
#include "tests/doubles/MemoryRegistry.h"

#include <QDir>
#include <QFile>

#include <QMap>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

Q_DECLARE_METATYPE(RegValue)

namespace {

// The names from the table of stored values; the order of a written file is
// pinned by the golden files.
const QStringList StoreOrder = SettingsStore::storedNames();

// The load reads OnTop after the window's place, as it always has.
const QStringList LoadOrder = [] {
    QStringList order = StoreOrder;
    order.move(order.indexOf("OnTop"), order.indexOf("WindowLeft"));
    return order;
}();

QString key(const QString& name)
{
    return SettingsStore::SettingsKey + QLatin1Char('\\') + name;
}

// Every value by its stored name, in the text form the store writes it in.
QMap<QString, QString> asStored(const ClockSettings& s, const WindowPosition& p)
{
    MemoryRegistry written;
    SettingsStore(written).store(s, p);
    QMap<QString, QString> texts;
    for (const QString& name : StoreOrder)
        texts[name] = written.text(SettingsStore::SettingsKey, name);
    return texts;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray golden(const char* name)
{
    const QByteArray bytes =
        readAll(QStringLiteral(SETTINGS_GOLDEN_DIR) + QLatin1Char('/') + QLatin1String(name));
    if (bytes.isEmpty())
        qFatal("golden file %s is missing", name);
    return bytes;
}

// What a user with no settings gets, read from the file a first run's close
// writes rather than taken from the record, so that a changed default shows.
const QMap<QString, QString> Defaults = [] {
    QMap<QString, QString> values;
    const QRegularExpression line(QStringLiteral("^\"([A-Za-z]+)\"=\"(.*)\"\r?$"));
    for (const QByteArray& bytes : golden("defaults.reg").split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(bytes));
        if (m.hasMatch())
            values[m.captured(1)] = m.captured(2);
    }
    return values;
}();

// Every value differs from its default, and the texts need quoting in the file.
ClockSettings changedSettings()
{
    ClockSettings s;
    s.AlarmHour = 23;
    s.AlarmMin = 59;
    s.AnnMin = 15;
    s.AlarmSound = 2;
    s.DispFontSize = 9;
    s.SelLang = 13;
    s.TimerInt = 1000;
    s.AlarmInt = 60;
    s.AnnStat = s.AlarmStat = s.DateStat = s.MiniStat = true;
    s.GraphStat = s.EuroStat = s.TrayStat = true;
    s.OnTop = false;
    s.DispFontName = "DejaVu Sans Mono";
    s.WaveFileName = QString::fromUtf8("/home/jörg/Wecker \"laut\"\\\n[1].wav");
    s.QuietStat = true;
    s.QuietFrom = 1439;
    s.QuietTo = 0;
    s.SpeechRate = 300;
    s.SpeechVolume = 10;
    return s;
}

const WindowPosition ChangedPosition{-5, 1920};

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void integerText_data();
    void integerText();
    void firstRunUsesDefaultsAndFirstStoreWritesAll();
    void loadChecksAndConversions_data();
    void loadChecksAndConversions();
    void textFieldsAreTakenUnchanged();
    void loadOrderWithHooksAppliedAsRead();
    void storeWritesAllInOrderAndRoundTrips();
    void replacedValuesAreWrittenBackReplaced();
    void unusableValuesAreNamedOnceAndKept_data();
    void unusableValuesAreNamedOnceAndKept();
    void storeFailures();
    void everySetting_data();
    void everySetting();
    void newFilesComeOutAsBefore();
    void filesOfEarlierVersionsLoadUnchanged();
    void filesKeepEveryLineButTheChangedOne_data();
    void filesKeepEveryLineButTheChangedOne();
};

void TestSettingsStore::integerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << "15" << true << 15;
    QTest::newRow("leading zeros") << "00012" << true << 12;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("leading spaces") << "   42" << true << 42;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483647" << true << -2147483647;
    QTest::newRow("above range") << "2147483648" << false << 0;
    QTest::newRow("below range") << "-2147483648" << false << 0;
    QTest::newRow("huge") << "99999999999999999999" << false << 0;
    QTest::newRow("0x") << "0x1E" << true << 30;
    QTest::newRow("0X mixed case") << "0XaB" << true << 171;
    QTest::newRow("0x and one digit") << "0x1" << true << 1;
    QTest::newRow("0x alone") << "0x" << false << 0;
    QTest::newRow("0x after a space") << " 0x10" << false << 0;
    QTest::newRow("0x then sign") << "0x-1" << false << 0;
    QTest::newRow("dollar") << "$1e" << true << 30;
    QTest::newRow("dollar after spaces") << "  $10" << true << 16;
    QTest::newRow("dollar eight digits") << "$0000001E" << true << 30;
    QTest::newRow("dollar nine digits") << "$000000001" << false << 0;
    QTest::newRow("all ones") << "$FFFFFFFF" << true << -1;
    QTest::newRow("sign bit") << "0x80000000" << true << int(INT32_MIN);
    QTest::newRow("dollar alone") << "$" << false << 0;
    QTest::newRow("sign then dollar") << "+$10" << false << 0;
    QTest::newRow("bad hex digit") << "$1G" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("spaces only") << "   " << false << 0;
    QTest::newRow("trailing space") << "15 " << false << 0;
    QTest::newRow("tab is no space") << "\t15" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("sign then space") << "- 5" << false << 0;
    QTest::newRow("exponent") << "1e3" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663") << false << 0;
    QTest::newRow("full-width digit") << QString::fromUtf8("\uff11") << false << 0;
}

void TestSettingsStore::integerText()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, value);
    const std::optional<int32_t> result = strToInt(text);
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, value);
}

void TestSettingsStore::firstRunUsesDefaultsAndFirstStoreWritesAll()
{
    MemoryRegistry registry;
    SettingsStore store(registry);
    QVERIFY(store.firstRunTest());
    QVERIFY(!registry.keyExists(SettingsStore::MakerKey)); // the test only looks

    ClockSettings s;
    s.AnnMin = 7;
    s.OnTop = false;
    s.DispFontName = "other";
    WindowPosition p{3, 4};
    store.load(s, p, {});

    ClockSettings expected;
    expected.AlarmHour = expected.AlarmMin = expected.AlarmSound = expected.SelLang = 0;
    expected.AnnMin = 60;
    expected.DispFontSize = 24;
    expected.TimerInt = 100;
    expected.AlarmInt = 5;
    expected.AnnStat = expected.AlarmStat = expected.DateStat = expected.MiniStat = false;
    expected.GraphStat = expected.EuroStat = expected.TrayStat = false;
    expected.OnTop = true;
    expected.DispFontName = "MS Sans Serif";
    expected.WaveFileName.clear();
    QCOMPARE(s, expected);
    QCOMPARE(p.WindowTop, 100);
    QCOMPARE(p.WindowLeft, 100);

    QVERIFY(registry.keyExists(SettingsStore::MakerKey));
    QVERIFY(!registry.keyExists(SettingsStore::SettingsKey));
    QVERIFY(store.firstRunTest());
    for (const QString& read : std::as_const(registry.reads))
        QVERIFY2(read.startsWith(SettingsStore::SettingsKey + "\\"), qPrintable(read));

    store.store(s, p);
    QVERIFY(!store.firstRunTest());
    QCOMPARE(registry.valueNames(SettingsStore::SettingsKey), StoreOrder);
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "AnnMin"), QString("60"));
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "OnTop"), QString("1"));
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "GraphStat"), QString("0"));
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "WaveFileName"), QString(""));
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "DispFontName"), QString("MS Sans Serif"));
}

void TestSettingsStore::loadChecksAndConversions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("loaded");
    QTest::addColumn<QString>("writtenBack");

    auto row = [](const char* tag, const char* name, bool stored, const char* text, qint64 loaded,
                  const char* back) {
        QTest::newRow(tag) << QString(name) << stored << QString(text) << loaded << QString(back);
    };
    row("AnnMin 0", "AnnMin", true, "0", 1, "1");
    row("AnnMin 61", "AnnMin", true, "61", 1, "1");
    row("AnnMin -5", "AnnMin", true, "-5", 1, "1");
    row("AnnMin 60", "AnnMin", true, "60", 60, "60");
    row("AnnMin 1", "AnnMin", true, "1", 1, "1");
    row("AnnMin missing", "AnnMin", false, "", 60, "60");
    row("AnnMin letters", "AnnMin", true, "x", 60, "60");
    row("AlarmHour 24", "AlarmHour", true, "24", 0, "0");
    row("AlarmHour -1", "AlarmHour", true, "-1", 0, "0");
    row("AlarmHour 23", "AlarmHour", true, "23", 23, "23");
    row("AlarmMin 59", "AlarmMin", true, "59", 59, "59");
    row("AlarmMin 60", "AlarmMin", true, "60", 0, "0");
    row("AlarmMin 0x1E", "AlarmMin", true, "0x1E", 30, "30");
    row("AlarmMin leading blank", "AlarmMin", true, " 15", 15, "15");
    row("AlarmMin trailing blank", "AlarmMin", true, "15 ", 0, "0");
    row("AlarmMin letters", "AlarmMin", true, "abc", 0, "0");
    row("AlarmSound 2", "AlarmSound", true, "2", 2, "2");
    row("AlarmSound 3", "AlarmSound", true, "3", 0, "0");
    row("AlarmSound -1", "AlarmSound", true, "-1", 0, "0");
    row("bool 2", "AnnStat", true, "2", 1, "1");
    row("bool -1", "TrayStat", true, "-1", 1, "1");
    row("bool hex", "DateStat", true, "$10", 1, "1");
    row("bool 0", "AlarmStat", true, "0", 0, "0");
    row("bool yes", "GraphStat", true, "yes", 0, "0");
    row("OnTop yes", "OnTop", true, "yes", 1, "1");
    row("OnTop true", "OnTop", true, "true", 1, "1");
    row("OnTop empty", "OnTop", true, "", 1, "1");
    row("OnTop 0", "OnTop", true, "0", 0, "0");
    row("TimerInt 0 unchecked", "TimerInt", true, "0", 0, "0");
    row("TimerInt out of range", "TimerInt", true, "2147483648", 100, "100");
    row("AlarmInt empty", "AlarmInt", true, "", 5, "5");
    row("SelLang outside list", "SelLang", true, "999", 999, "999");
    row("DispFontSize negative hex", "DispFontSize", true, "$FFFFFFF6", -10, "-10");
    row("WindowTop negative", "WindowTop", true, "-20", -20, "-20");
    row("WindowLeft 0X", "WindowLeft", true, "0X10", 16, "16");
    row("WindowLeft missing", "WindowLeft", false, "", 100, "100");
}

void TestSettingsStore::loadChecksAndConversions()
{
    QFETCH(QString, name);
    QFETCH(bool, stored);
    QFETCH(QString, text);
    QFETCH(qint64, loaded);
    QFETCH(QString, writtenBack);

    MemoryRegistry registry;
    if (stored)
        registry.putString(SettingsStore::SettingsKey, name, text);
    SettingsStore store(registry);
    ClockSettings s;
    WindowPosition p;
    store.load(s, p, {});
    QCOMPARE(asStored(s, p)[name].toLongLong(), loaded);

    store.store(s, p);
    QCOMPARE(registry.text(SettingsStore::SettingsKey, name), writtenBack);
}

void TestSettingsStore::textFieldsAreTakenUnchanged()
{
    MemoryRegistry registry;
    RegValue expand;
    expand.type = static_cast<int>(RegType::ExpandString);
    expand.text = "%HOME%\\alarm \"1\".wav";
    registry.put(SettingsStore::SettingsKey, "wavefilename", expand); // names ignore case
    registry.putString(SettingsStore::SettingsKey, "DispFontName", "");
    SettingsStore store(registry);
    ClockSettings s;
    WindowPosition p;
    store.load(s, p, {});
    QCOMPARE(s.WaveFileName, expand.text); // not expanded
    QCOMPARE(s.DispFontName, QString("")); // an empty text is a text
}

void TestSettingsStore::loadOrderWithHooksAppliedAsRead()
{
    MemoryRegistry registry;
    for (const QString& name : LoadOrder)
        registry.putString(SettingsStore::SettingsKey, name, "1");
    registry.putString(SettingsStore::SettingsKey, "WindowTop", "11");
    registry.putString(SettingsStore::SettingsKey, "WindowLeft", "22");
    registry.putString(SettingsStore::SettingsKey, "TimerInt", "300");
    registry.putString(SettingsStore::SettingsKey, "SelLang", "4");
    registry.reads.clear();

    // Each hook sees the field already set and the later ones not yet read.
    ClockSettings s;
    WindowPosition p;
    auto hook = [&](const char* what) {
        return [&registry, &s, &p, what](int32_t v) {
            registry.reads << QStringLiteral("%1=%2 (AlarmHour %3, TimerInt %4, left %5)")
                                  .arg(what)
                                  .arg(v)
                                  .arg(s.AlarmHour)
                                  .arg(s.TimerInt)
                                  .arg(p.WindowLeft);
        };
    };
    SettingsLoadHooks hooks{hook("top"), hook("left"), hook("timer"), hook("language")};
    SettingsStore(registry).load(s, p, hooks);

    QStringList expected;
    for (const QString& name : LoadOrder) {
        expected << key(name);
        if (name == "WindowTop")
            expected << "top=11 (AlarmHour 0, TimerInt 100, left 100)";
        if (name == "WindowLeft")
            expected << "left=22 (AlarmHour 0, TimerInt 100, left 22)";
        if (name == "TimerInt")
            expected << "timer=300 (AlarmHour 0, TimerInt 300, left 22)";
        if (name == "SelLang")
            expected << "language=4 (AlarmHour 0, TimerInt 300, left 22)";
    }
    QCOMPARE(registry.reads, expected);
}

void TestSettingsStore::storeWritesAllInOrderAndRoundTrips()
{
    ClockSettings s = changedSettings();
    s.SelLang = -1;
    const WindowPosition p = ChangedPosition;

    MemoryRegistry registry;
    registry.putString(SettingsStore::MakerKey, "Other", "kept");
    SettingsStore store(registry);
    store.store(s, p);
    QCOMPARE(registry.writes, StoreOrder);
    QCOMPARE(registry.valueNames(SettingsStore::SettingsKey), StoreOrder);
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "OnTop"), QString("0"));
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "TrayStat"), QString("1"));
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "WindowTop"), QString("-5"));
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "SelLang"), QString("-1"));
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "WaveFileName"), s.WaveFileName);
    QCOMPARE(registry.text(SettingsStore::MakerKey, "Other"), QString("kept"));

    ClockSettings back;
    WindowPosition backPos;
    store.load(back, backPos, {});
    QCOMPARE(back, s);
    QCOMPARE(backPos, p);

    // Every value is written on every store, changed or not.
    registry.writes.clear();
    store.store(back, backPos);
    QCOMPARE(registry.writes, StoreOrder);
}

void TestSettingsStore::replacedValuesAreWrittenBackReplaced()
{
    MemoryRegistry registry;
    registry.putString(SettingsStore::SettingsKey, "EuroStat", "2");
    registry.putString(SettingsStore::SettingsKey, "AnnMin", "0");
    registry.putString(SettingsStore::SettingsKey, "AlarmMin", "0x1E");
    SettingsStore store(registry);
    ClockSettings s;
    WindowPosition p;
    store.load(s, p, {});
    store.store(s, p);
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "EuroStat"), QString("1"));
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "AnnMin"), QString("1"));
    QCOMPARE(registry.text(SettingsStore::SettingsKey, "AlarmMin"), QString("30"));
}

void TestSettingsStore::unusableValuesAreNamedOnceAndKept_data()
{
    QTest::addColumn<QStringList>("names"); // in load order
    QTest::addColumn<QList<int>>("types");
    const int binary = static_cast<int>(RegType::Binary), dword = static_cast<int>(RegType::DWord),
              multi = static_cast<int>(RegType::MultiString), qword = 11;
    QTest::newRow("a flag in binary") << QStringList{"AlarmStat"} << QList<int>{binary};
    QTest::newRow("a number in a quadword") << QStringList{"AlarmInt"} << QList<int>{qword};
    QTest::newRow("a text in a multi-string") << QStringList{"DispFontName"} << QList<int>{multi};
    QTest::newRow("a text as a number") << QStringList{"WaveFileName"} << QList<int>{dword};
    QTest::newRow("two") << QStringList{"AlarmHour", "DispFontName"} << QList<int>{binary, dword};
}

// Values of a type their setting cannot use: each takes its default while
// every other value still loads; one error names them all once the load is
// done; every store keeps their lines until the user changes the setting.
void TestSettingsStore::unusableValuesAreNamedOnceAndKept()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, types);

    MemoryRegistry registry;
    for (const QString& n : LoadOrder)
        registry.putString(SettingsStore::SettingsKey, n, "7");
    QList<RegValue> wrong;
    for (qsizetype i = 0; i < names.size(); ++i) {
        RegValue v;
        v.type = types[i];
        v.data = QByteArray("\x1e\0\0\0\0\0\0\0", types[i] == 11 ? 8 : 4);
        v.text = types[i] == static_cast<int>(RegType::MultiString) ? "a" : "";
        registry.put(SettingsStore::SettingsKey, names[i], v);
        wrong << v;
    }
    registry.reads.clear();

    ClockSettings s;
    s.AlarmMin = 42;
    WindowPosition p;
    int languageHook = -1;
    SettingsLoadHooks hooks;
    hooks.selectLanguage = [&](int32_t v) { languageHook = v; };
    SettingsStore store(registry);
    QString message;
    try {
        store.load(s, p, hooks);
    } catch (const PolyhoraError& e) {
        message = e.message();
    }
    const QStringList paragraphs = message.split("\n\n");
    QCOMPARE(paragraphs.size(), 2);
    QCOMPARE(paragraphs[0], QString("Invalid data type for '%1'.").arg(names.first()));
    if (names.size() > 1)
        QVERIFY2(paragraphs[1].contains(": " + names.join(", ") + "."), qPrintable(message));
    QVERIFY2(paragraphs[1].contains("kept unless you change"), qPrintable(message));

    // Every value is read, in order; the wrong ones alone take their defaults.
    QCOMPARE(registry.reads.size(), LoadOrder.size());
    QCOMPARE(registry.reads.last(), key(LoadOrder.last()));
    // The others as they load without the wrong ones (some 7s are out of
    // their ranges).
    MemoryRegistry plain;
    for (const QString& n : LoadOrder)
        plain.putString(SettingsStore::SettingsKey, n, "7");
    ClockSettings plainSettings;
    WindowPosition plainPosition;
    SettingsStore(plain).load(plainSettings, plainPosition, {});
    QMap<QString, QString> expected = asStored(plainSettings, plainPosition);
    for (const QString& n : names)
        expected[n] = Defaults[n];
    QCOMPARE(asStored(s, p), expected);
    QCOMPARE(languageHook, 7);

    // Stored twice, as a session's end and then the close would: the lines
    // stay; then the user changes the first of them, and it is written.
    for (int round = 0; round < 2; ++round) {
        registry.writes.clear();
        store.store(s, p);
        QStringList written = StoreOrder;
        for (const QString& n : names)
            written.removeOne(n);
        QCOMPARE(registry.writes, written);
        for (qsizetype i = 0; i < names.size(); ++i) {
            const auto v = registry.queryValue(SettingsStore::SettingsKey, names[i]);
            QCOMPARE(v->type, wrong[i].type);
            QCOMPARE(v->data, wrong[i].data);
        }
    }
    const QString changed = names.first();
    if (changed == "AlarmStat")
        s.AlarmStat = true;
    if (changed == "AlarmInt")
        s.AlarmInt = 30;
    if (changed == "AlarmHour")
        s.AlarmHour = 6;
    if (changed == "DispFontName")
        s.DispFontName = "Serif";
    if (changed == "WaveFileName")
        s.WaveFileName = "/a.wav";
    store.store(s, p);
    QCOMPARE(registry.text(SettingsStore::SettingsKey, changed), asStored(s, p)[changed]);
    QCOMPARE(registry.queryValue(SettingsStore::SettingsKey, changed)->type,
             static_cast<int>(RegType::String));
    for (const QString& n : names.mid(1))
        QCOMPARE(registry.queryValue(SettingsStore::SettingsKey, n)->type,
                 wrong[names.indexOf(n)].type);
}

void TestSettingsStore::storeFailures()
{
    {
        MemoryRegistry registry;
        registry.failCreate = true;
        try {
            SettingsStore(registry).store(ClockSettings(), WindowPosition());
            QFAIL("the store went on");
        } catch (const PolyhoraError& e) {
            QCOMPARE(e.message(), QString("Failed to create key Horavox.\n\nChanges made to the "
                                          "settings since the clock started have not been saved."));
        }
        QVERIFY(registry.writes.isEmpty());
    }
    {
        MemoryRegistry registry;
        registry.failWriteOf = "TimerInt";
        try {
            SettingsStore(registry).store(ClockSettings(), WindowPosition());
            QFAIL("the store went on");
        } catch (const PolyhoraError& e) {
            QCOMPARE(e.message(),
                     QString("Failed to set data for 'TimerInt'.\n\nChanges made to the settings "
                             "since the clock started have not been saved."));
        }
        QCOMPARE(registry.writes, StoreOrder.mid(0, StoreOrder.indexOf("TimerInt")));
    }
    {
        // The file is written once for the whole store: its failure names
        // the first value the store changes, the file and the reason, once.
        QTemporaryDir home;
        const QString path = home.filePath("registry.reg");
        RegistryFile file(path);
        SettingsStore store(file);
        ClockSettings s;
        WindowPosition p;
        store.store(s, p);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner)); // while the clock runs
        s.AnnMin = 15;
        s.AlarmMin = 30;
        try {
            store.store(s, p);
            QFAIL("the store went on");
        } catch (const PolyhoraError& e) {
            QCOMPARE(e.message(),
                     QString("Failed to set data for 'AlarmMin'.\n\nThe settings file %1 could not "
                             "be written: %2.\n\nChanges made to the settings since the clock "
                             "started have not been saved.")
                         .arg(path, QString::fromLocal8Bit(std::strerror(EACCES))));
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(RegistryFile(path).queryValue(SettingsStore::SettingsKey, "AlarmMin")->text,
                 QString("0"));
    }
}

// One value stored, or none: that value loads by its rule, every other one
// as its default, and the store writes each back under its own name.
void TestSettingsStore::everySetting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<RegValue>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("wrongType");
    QTest::addColumn<bool>("kept"); // the store leaves the stored value as it is

    auto row = [](const QString& name, const char* what, const QString& text,
                  const QString& loaded) {
        RegValue v;
        v.text = text;
        QTest::addRow("%s %s", qPrintable(name), what) << name << v << loaded << false << false;
    };
    auto dword = [](const QString& name, const char* what, uint32_t number, const QString& loaded,
                    bool wrongType, bool kept) {
        RegValue v;
        v.type = static_cast<int>(RegType::DWord);
        for (int i = 0; i < 4; ++i)
            v.data.append(static_cast<char>((number >> (8 * i)) & 0xff));
        QTest::addRow("%s %s", qPrintable(name), what) << name << v << loaded << wrongType << kept;
    };
    QTest::newRow("nothing stored") << QString() << RegValue() << QString() << false << false;
    for (const char* flag : {"AlarmStat", "AnnStat", "DateStat", "GraphStat", "EuroStat",
                             "MiniStat", "TrayStat", "OnTop", "QuietStat"}) {
        const QString changed = Defaults[flag] == "1" ? "0" : "1";
        row(flag, "changed", changed, changed);
        row(flag, "word", "on", Defaults[flag]);
    }
    for (const char* number :
         {"WindowTop", "WindowLeft", "TimerInt", "AlarmInt", "SelLang", "DispFontSize"}) {
        row(number, "changed", "-7", "-7");
        row(number, "largest", "2147483647", "2147483647");
        row(number, "trailing blank", "7 ", Defaults[number]);
        row(number, "too large", "2147483648", Defaults[number]);
    }
    struct Checked
    {
        const char* name;
        int low;
        int high;
        const char* outside;
    };
    for (const Checked& c :
         {Checked{"AlarmHour", 0, 23, "0"}, Checked{"AlarmMin", 0, 59, "0"},
          Checked{"AnnMin", 1, 60, "1"}, Checked{"AlarmSound", 0, 2, "0"},
          Checked{"QuietFrom", 0, 1439, "1320"}, Checked{"QuietTo", 0, 1439, "420"},
          Checked{"SpeechRate", 50, 300, "100"}, Checked{"SpeechVolume", 10, 200, "100"}}) {
        row(c.name, "lowest", QString::number(c.low), QString::number(c.low));
        row(c.name, "highest", QString::number(c.high), QString::number(c.high));
        row(c.name, "below", QString::number(c.low - 1), c.outside);
        row(c.name, "above", QString::number(c.high + 1), c.outside);
        row(c.name, "letters", "ten", Defaults[c.name]);
    }
    for (const char* text : {"WaveFileName", "DispFontName"}) {
        row(text, "changed", " a \"b\" ", " a \"b\" ");
        row(text, "empty", "", "");
    }
    // A number stored as a number is read as one, and kept while it says
    // what the setting holds; a text setting cannot use one and keeps it
    // while it keeps the default.
    for (const QString& name : LoadOrder) {
        const bool text = name == "WaveFileName" || name == "DispFontName";
        const bool flag = name.endsWith("Stat") || name == "OnTop";
        const uint32_t number = flag                                             ? 1
                                : name == "AlarmSound"                           ? 2
                                : name == "SpeechRate" || name == "SpeechVolume" ? 150
                                                                                 : 7;
        dword(name, "dword", number, text ? Defaults[name] : QString::number(number), text, true);
    }
    dword("AlarmStat", "dword 2", 2, "1", false, false);
    dword("OnTop", "dword 0", 0, "0", false, true);
    dword("WindowTop", "dword negative", 0xffffff9c, "-100", false, true);
    dword("SelLang", "dword largest pattern", 0x80000000, "-2147483648", false, true);
    dword("AlarmHour", "dword out of range", 24, "0", false, false);
    dword("AnnMin", "dword 0", 0, "1", false, false);
}

void TestSettingsStore::everySetting()
{
    QFETCH(QString, name);
    QFETCH(RegValue, stored);
    QFETCH(QString, loaded);
    QFETCH(bool, wrongType);
    QFETCH(bool, kept);

    MemoryRegistry registry;
    if (!name.isEmpty())
        registry.put(SettingsStore::SettingsKey, name, stored);
    SettingsStore store(registry);
    ClockSettings s = changedSettings();
    WindowPosition p = ChangedPosition;
    QString error;
    try {
        store.load(s, p, {});
    } catch (const PolyhoraError& e) {
        error = e.message();
    }
    QCOMPARE(error.section('\n', 0, 0),
             wrongType ? QString("Invalid data type for '%1'.").arg(name) : QString());

    QMap<QString, QString> expected = Defaults;
    if (!name.isEmpty())
        expected[name] = loaded;
    QCOMPARE(asStored(s, p), expected);

    store.store(s, p);
    QStringList written = StoreOrder;
    if (kept)
        written.removeOne(name);
    QCOMPARE(registry.writes, written);
    for (const QString& n : written)
        QCOMPARE(registry.text(SettingsStore::SettingsKey, n), expected[n]);
    if (kept) {
        const auto value = registry.queryValue(SettingsStore::SettingsKey, name);
        QCOMPARE(value->type, stored.type);
        QCOMPARE(value->data, stored.data);
    }
}

// Files written by this version must match, byte for byte, those the earlier
// versions wrote: a first run's close, and a store of changed settings. Both
// load back, and storing what was loaded gives the same bytes again.
void TestSettingsStore::newFilesComeOutAsBefore()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    {
        const QString path = home.filePath("first/registry.reg");
        RegistryFile file(path);
        SettingsStore store(file);
        QVERIFY(store.firstRunTest());
        ClockSettings s = changedSettings();
        WindowPosition p = ChangedPosition;
        store.load(s, p, {});
        QCOMPARE(asStored(s, p), Defaults);
        store.store(s, p);
        QCOMPARE(readAll(path), golden("defaults.reg"));
    }
    const QByteArray changed = golden("changed.reg");
    {
        const QString path = home.filePath("changed/registry.reg");
        RegistryFile file(path);
        SettingsStore(file).store(changedSettings(), ChangedPosition);
        QCOMPARE(readAll(path), changed);
    }
    {
        const QString path = home.filePath("again/registry.reg");
        QVERIFY(QDir().mkpath(home.filePath("again")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(changed), changed.size());
        f.close();
        RegistryFile file(path);
        SettingsStore store(file);
        QVERIFY(!store.firstRunTest());
        ClockSettings s;
        WindowPosition p;
        store.load(s, p, {});
        QCOMPARE(s, changedSettings());
        QCOMPARE(p, ChangedPosition);

        const QString freshPath = home.filePath("fresh/registry.reg");
        RegistryFile fresh(freshPath);
        SettingsStore(fresh).store(s, p);
        QCOMPARE(readAll(freshPath), changed);
        ClockSettings back;
        WindowPosition backPos;
        SettingsStore(fresh).load(back, backPos, {});
        QCOMPARE(back, s);
        QCOMPARE(backPos, p);
        store.store(s, p);
        QCOMPARE(readAll(path), changed);
    }
}

// A file written before the quiet hours and the voice's rate and volume
// existed loads as it always did, the new values at their defaults; the next
// store keeps the earlier values as they were and adds the new ones.
void TestSettingsStore::filesOfEarlierVersionsLoadUnchanged()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString path = home.filePath("registry.reg");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray earlier = golden("earlier-changed.reg");
    QCOMPARE(f.write(earlier), earlier.size());
    f.close();

    RegistryFile file(path);
    SettingsStore store(file);
    ClockSettings s;
    WindowPosition p;
    store.load(s, p, {});
    // The values the earlier version did not store load as their defaults,
    // every other one as it wrote it.
    QStringList newer;
    for (const QString& name : StoreOrder)
        if (!earlier.contains(QByteArray("\"") + name.toLatin1() + "\"="))
            newer << name;
    QVERIFY(!newer.isEmpty());
    QMap<QString, QString> expected = asStored(changedSettings(), ChangedPosition);
    for (const QString& name : newer)
        expected[name] = Defaults[name];
    QCOMPARE(asStored(s, p), expected);
    QCOMPARE(p, ChangedPosition);

    store.store(s, p);
    QByteArray withNew = golden("changed.reg");
    for (const QString& name : newer) {
        const QByteArray line = QByteArray("\"") + name.toLatin1() + "\"=";
        const qsizetype at = withNew.indexOf(line);
        QVERIFY(at > 0);
        const qsizetype end = withNew.indexOf('\n', at);
        withNew.replace(at, end - at, line + "\"" + Defaults[name].toLatin1() + "\"");
    }
    QCOMPARE(readAll(path), withNew);
}

namespace {

using ValueLines = QMap<QString, QByteArray>;
using StoredTexts = QMap<QString, QString>;

// A file with all twenty values in one of the forms settings files come in:
// "v4" or "v5" header, "crlf" line ends, "utf16" (little-endian, with its
// mark). `lines` replaces the value part of some lines, e.g. "dword:00000007".
QByteArray fullFile(const QString& form, const ValueLines& lines, const QString& changed = {},
                    const QByteArray& changedLine = {})
{
    QByteArray text =
        form.startsWith("v5") ? "Windows Registry Editor Version 5.00\n\n" : "REGEDIT4\n\n";
    text += "[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\n";
    for (const QString& name : StoreOrder) {
        const QByteArray value =
            name == changed ? changedLine
            : lines.contains(name)
                ? lines[name]
                : RegistryCodec::quote(name == "AlarmMin" ? "5" : Defaults[name]);
        text += RegistryCodec::quote(name) + "=" + value + "\n";
    }
    text += "\n[HKEY_CURRENT_USER\\Software\\Other]\n\"After\"=hex(2):41,00\n";
    if (form.contains("crlf"))
        text.replace("\n", "\r\n");
    if (!form.contains("utf16"))
        return text;
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return "\xFF\xFE" + QByteArray(encoder(QString::fromUtf8(text)));
}

} // namespace

void TestSettingsStore::filesKeepEveryLineButTheChangedOne_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<ValueLines>("lines");
    QTest::addColumn<StoredTexts>("loaded"); // as stored texts
    QTest::addColumn<QStringList>("unusable");
    QTest::addColumn<QString>("change"); // the setting the user changes

    const QByteArray hour = "dword:00000007", interval = "hex(b):1e,00,00,00,00,00,00,00";
    const ValueLines known4 = {
        {"WaveFileName", "hex(2):24,48,4f,4d,45,2f,61,2e,77,61,76,00"},
        {"AlarmHour", hour},
        {"AlarmInt", interval},
    };
    const StoredTexts loaded = {
        {"WaveFileName", "$HOME/a.wav"}, {"AlarmHour", "7"}, {"AlarmInt", "5"}};
    QTest::newRow("REGEDIT4") << "v4" << known4 << loaded << QStringList{"AlarmInt"} << "AlarmMin";
    QTest::newRow("REGEDIT4, CR LF")
        << "v4 crlf" << known4 << loaded << QStringList{"AlarmInt"} << "AlarmMin";
    ValueLines known5 = known4;
    known5["WaveFileName"] = "hex(2):24,00,48,00,4f,00,4d,00,45,00,2f,00,61,00,2e,00,77,00,61,00,"
                             "76,00,00,00";
    QTest::newRow("version 5, UTF-16")
        << "v5 utf16 crlf" << known5 << loaded << QStringList{"AlarmInt"} << "AlarmMin";
    QTest::newRow("version 5, UTF-8")
        << "v5" << known5 << loaded << QStringList{"AlarmInt"} << "AlarmMin";
    QTest::newRow("a code page text")
        << "v4" << ValueLines{{"DispFontName", "hex(1):44,e9,6a,e0,00"}}
        << StoredTexts{{"DispFontName", QString::fromUtf16(u"D\u00e9j\u00e0")}} << QStringList{}
        << "AlarmMin";
    QTest::newRow("two unusable values")
        << "v5 utf16" << ValueLines{{"DispFontName", "dword:00000001"}, {"TimerInt", interval}}
        << StoredTexts{{"DispFontName", "MS Sans Serif"}, {"TimerInt", "100"}}
        << QStringList{"TimerInt", "DispFontName"} << "AlarmMin";
    QTest::newRow("an unusable value the user changes")
        << "v4 crlf" << ValueLines{{"DispFontName", "hex(7):41,00,00"}, {"AlarmHour", hour}}
        << StoredTexts{{"DispFontName", "MS Sans Serif"}, {"AlarmHour", "7"}}
        << QStringList{"DispFontName"} << "DispFontName";
}

// A file in each version and encoding, with strings in hex form, numbers
// stored as numbers and values of types the clock cannot use: the load
// reads what it can and names the rest in one error; the user changes one
// setting; the store then changes that line and no other byte.
void TestSettingsStore::filesKeepEveryLineButTheChangedOne()
{
    QFETCH(QString, form);
    QFETCH(ValueLines, lines);
    QFETCH(StoredTexts, loaded);
    QFETCH(QStringList, unusable);
    QFETCH(QString, change);

    QTemporaryDir home;
    const QString path = home.filePath("Quellmark/registry.reg");
    QVERIFY(QDir().mkpath(home.filePath("Quellmark")));
    const QByteArray before = fullFile(form, lines);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(before), before.size());
    }
    RegistryFile file(path);
    SettingsStore store(file);
    ClockSettings s;
    WindowPosition p;
    QString message;
    try {
        store.load(s, p, {});
    } catch (const PolyhoraError& e) {
        message = e.message();
    }
    QCOMPARE(message.isEmpty(), unusable.isEmpty());
    if (!unusable.isEmpty()) {
        QVERIFY2(message.startsWith(QString("Invalid data type for '%1'.").arg(unusable.first())),
                 qPrintable(message));
        if (unusable.size() > 1)
            QVERIFY2(message.contains(unusable.join(", ")), qPrintable(message));
    }
    const StoredTexts texts = asStored(s, p);
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        QCOMPARE(texts[it.key()], it.value());
    QCOMPARE(texts["AlarmMin"], QString("5"));

    QString newText;
    if (change == "AlarmMin") {
        s.AlarmMin = 30;
        newText = "30";
    } else {
        s.DispFontName = "Serif";
        newText = "Serif";
    }
    store.store(s, p);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), fullFile(form, lines, change, RegistryCodec::quote(newText)));

    // A second store of the same settings changes nothing.
    const QByteArray once = fullFile(form, lines, change, RegistryCodec::quote(newText));
    store.store(s, p);
    f.seek(0);
    QCOMPARE(f.readAll(), once);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "TestSettingsStore.moc"
