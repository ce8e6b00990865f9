#include "platform/linux/RegistryFile.h"
#include "settings_store/ClockSettings.h"
#include "settings_store/SettingsStore.h"
#include "tests/doubles/MemoryRegistry.h"
#include "tests/doubles/ReadOnlyPath.h"
#include "tests/doubles/SmallDisk.h"
#include "tests/doubles/StandInFile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <QStringConverter>

#include <QThread>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Spelled out: a namespace-level copy of the store's own constant could be
// made before that constant is.
const QString Settings = QStringLiteral("\\Software\\Quellmark\\Horavox");

// The line a store writes for each value, by its stored name, as the file
// holds it; the names come from the table of stored values.
QMap<QString, QByteArray> storedLines(const ClockSettings& s = {}, const WindowPosition& p = {})
{
    MemoryRegistry written;
    SettingsStore(written).store(s, p);
    QMap<QString, QByteArray> lines;
    for (const QString& name : SettingsStore::storedNames())
        lines[name] = RegistryCodec::quote(name) + "=" +
                      RegistryCodec::quote(written.text(SettingsStore::SettingsKey, name));
    return lines;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QStringList valueNames(const RegistryCodec::Hive& hive, const QString& fullPath)
{
    QStringList names;
    for (const RegistryCodec::Key& key : hive.keys)
        if (key.path.compare(fullPath, Qt::CaseInsensitive) == 0)
            for (const RegistryCodec::Entry& e : key.entries)
                names << e.name;
    return names;
}

} // namespace

class TestRegistryFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultPath();
    void writesTheExportFormat();
    void awkwardTextsRoundTrip_data();
    void awkwardTextsRoundTrip();
    void filesWithoutSettingsLoadAsEmpty_data();
    void filesWithoutSettingsLoadAsEmpty();
    void formsOfTheFileAreKept_data();
    void formsOfTheFileAreKept();
    void unreadableFileIsNeverWrittenOver_data();
    void unreadableFileIsNeverWrittenOver();
    void damagedFilesGoAsideOncePerName();
    void updateWaitsForAnotherCopysLock();
    void keysParentsAndValueOrder();
    void namesIgnoreCase();
    void otherContentIsWrittenBackUnchanged();
    void storeGivesEveryValueAsAStringInStoreOrder();
    void modeAndOwnerAreKept_data();
    void modeAndOwnerAreKept();
    void readOnlyFileIsReadButNeverWritten();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestRegistryFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath("config/Quellmark/registry.reg");
}

void TestRegistryFile::cleanup()
{
    m_dir.reset();
}

void TestRegistryFile::defaultPath()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
    QCOMPARE(RegistryFile::defaultPath(), QString("/tmp/cfg/Quellmark/registry.reg"));
    qputenv("XDG_CONFIG_HOME", "relative/cfg");
    QCOMPARE(RegistryFile::defaultPath(), QDir::homePath() + "/.config/Quellmark/registry.reg");
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(RegistryFile::defaultPath(), QDir::homePath() + "/.config/Quellmark/registry.reg");
    qputenv("XDG_CONFIG_HOME", saved);
}

void TestRegistryFile::writesTheExportFormat()
{
    RegistryFile reg(m_path); // its folder does not exist yet
    QVERIFY(!reg.keyExists(Settings));
    QVERIFY(reg.createKey(Settings));
    QVERIFY(reg.setString(Settings, "Zeta", "a\\b \"c\"\nd"));
    QVERIFY(reg.setString(Settings, "Alpha", QString::fromUtf8("\u00e4")));
    QVERIFY(reg.setString(Settings, "", "default"));
    QCOMPARE(readAll(m_path), QByteArray("REGEDIT4\n"
                                         "\n"
                                         "[HKEY_CURRENT_USER\\Software]\n"
                                         "\n"
                                         "[HKEY_CURRENT_USER\\Software\\Quellmark]\n"
                                         "\n"
                                         "[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\n"
                                         "\"Zeta\"=\"a\\\\b \\\"c\\\"\\nd\"\n"
                                         "\"Alpha\"=\"\xc3\xa4\"\n"
                                         "@=\"default\"\n"
                                         "\n"));
}

void TestRegistryFile::awkwardTextsRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "A"
                           << "";
    QTest::newRow("backslashes") << "A"
                                 << "\\\\server\\share\\";
    QTest::newRow("only a backslash") << "A"
                                      << "\\";
    QTest::newRow("quotes") << "A"
                            << "\"quoted\" \"";
    QTest::newRow("escape lookalikes") << "A"
                                       << "\\n \\r \\\" \\\\ \\t";
    QTest::newRow("line breaks") << "A"
                                 << "one\ntwo\r\nthree\r\n\n";
    QTest::newRow("syntax inside") << "A"
                                   << "\"X\"=dword:00000001\n[HKEY_CURRENT_USER\\x]\n;c";
    QTest::newRow("continuation lookalike") << "A"
                                            << "hex:01,\\\n02";
    QTest::newRow("blanks and tabs") << "A"
                                     << "  \t padded \t ";
    QTest::newRow("non-ASCII") << "A"
                               << QString::fromUtf8(
                                      "Gr\u00fc\u00dfe \u65e5\u672c \U0001F600 \u200b");
    QTest::newRow("control characters") << "A" << QString::fromUtf8("\x01\x1f\x7f");
    QTest::newRow("awkward name") << "we\"ird\\ name\n="
                                  << "x";
    QTest::newRow("name like @") << "@"
                                 << "not the default";
}

void TestRegistryFile::awkwardTextsRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    {
        RegistryFile reg(m_path);
        QVERIFY(reg.createKey(Settings));
        QVERIFY(reg.setString(Settings, "Before", "b"));
        QVERIFY(reg.setString(Settings, name, text));
        QVERIFY(reg.setString(Settings, "After", "a"));
    }
    const RegistryFile reg(m_path);
    const auto value = reg.queryValue(Settings, name);
    QVERIFY(value);
    QCOMPARE(value->type, static_cast<int>(RegType::String));
    QCOMPARE(value->text, text);
    QCOMPARE(reg.queryValue(Settings, "Before")->text, QString("b"));
    QCOMPARE(reg.queryValue(Settings, "After")->text, QString("a"));
    QVERIFY(!reg.queryValue(Settings, QString()));
}

void TestRegistryFile::filesWithoutSettingsLoadAsEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("setAside");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("blank lines") << QByteArray("\r\n\n  \n") << false;
    QTest::newRow("comments only") << QByteArray("; mine\r\n;\r\n") << false;
    QTest::newRow("header only, UTF-16")
        << QByteArray("\xff\xfeR\0E\0G\0E\0D\0I\0T\0004\0\r\0\n\0", 22) << false;
    QTest::newRow("header cut short") << QByteArray("REGED") << true;
    QTest::newRow("an ini file's line") << QByteArray("AlarmStat=1\n") << true;
    QByteArray binary(4096, '\0');
    QRandomGenerator random(7);
    for (char& c : binary)
        c = static_cast<char>(random.bounded(256));
    QTest::newRow("binary") << binary << true;
    QTest::newRow("header then binary") << QByteArray("REGEDIT4\n") + binary << false;
}

// No settings to be had: every value reads as missing, and a store gives a
// sound file. Nothing that was there is lost: a file that could not be
// understood is moved aside first, any other is kept inside the new one.
void TestRegistryFile::filesWithoutSettingsLoadAsEmpty()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, setAside);
    if (!bytes.isNull()) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        writeAll(m_path, bytes);
    }
    RegistryFile reg(m_path, [] { return QDate(2026, 2, 28); });
    QVERIFY(!reg.keyExists(Settings));
    QVERIFY(!reg.keyExists(SettingsStore::MakerKey));
    QVERIFY(!reg.queryValue(Settings, "AlarmStat"));
    QVERIFY(!reg.readOnly());
    QVERIFY(reg.createKey(Settings));
    QVERIFY(reg.setString(Settings, "AlarmStat", "0"));
    QCOMPARE(RegistryFile(m_path).queryValue(Settings, "AlarmStat")->text, QString("0"));

    const QString aside = m_path + ".damaged-2026-02-28";
    QCOMPARE(QFile::exists(aside), setAside);
    if (setAside) {
        QCOMPARE(readAll(aside), bytes);
        QVERIFY2(reg.problem().contains(aside), qPrintable(reg.problem()));
        QVERIFY(readAll(m_path).startsWith("REGEDIT4\n"));
    } else {
        QVERIFY(reg.problem().isEmpty());
        QVERIFY(readAll(m_path).startsWith(bytes));
    }
}

namespace {

// A file's lines in one of the forms a settings file comes in.
QByteArray inForm(const QByteArray& utf8, const QString& form)
{
    QByteArray text = utf8;
    if (form.contains("crlf"))
        text.replace("\n", "\r\n");
    if (form.startsWith("utf16")) {
        const bool le = form.startsWith("utf16le");
        QStringEncoder encoder(le ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        return (le ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) +
               QByteArray(encoder(QString::fromUtf8(text)));
    }
    return form.contains("bom") ? "\xEF\xBB\xBF" + text : text;
}

// Lines of other programs and of hands: all of them must survive a store.
const QByteArray Foreign = "; exported by hand\n"
                           "[-HKEY_CURRENT_USER\\Software\\Removed]\n"
                           "\"UnderRemoved\"=\"x\"\n"
                           "\n"
                           "[HKEY_CURRENT_USER\\Software\\Other]\n"
                           "\"Short\"=dword:2a\n"
                           "\"Bad\"=hex:1,2\n"
                           "\"Cut\"=hex:01,02,\\\n"
                           "\"Next\"=\"kept\"\n"
                           "[\xEF\xBB\xBF-HKEY_CURRENT_USER\\Software\\Other]\n"
                           "[\xEF\xBB\xBF-]\n"
                           "\n";

} // namespace

void TestRegistryFile::formsOfTheFileAreKept_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("oddBytes"); // the file can hold bytes that are no UTF-8
    const QByteArray v4 = "REGEDIT4\n\n", v5 = "Windows Registry Editor Version 5.00\n\n";
    QTest::newRow("version 4, LF") << "utf8" << v4 << true;
    QTest::newRow("version 4, CR LF") << "utf8 crlf" << v4 << true;
    QTest::newRow("version 5, UTF-8") << "utf8 crlf" << v5 << true;
    QTest::newRow("version 5, UTF-16LE") << "utf16le crlf" << v5 << false;
    QTest::newRow("version 5, UTF-16BE") << "utf16be crlf" << v5 << false;
    QTest::newRow("version 5, UTF-16LE, LF") << "utf16le" << v5 << false;
    QTest::newRow("UTF-8 with a byte-order mark") << "utf8 bom crlf" << v4 << true;
    QTest::newRow("blank lines before the header") << "utf8"
                                                   << "\n \n" + v4 << true;
    QTest::newRow("mark and blank lines before the header") << "utf8 bom"
                                                            << "\n\n" + v5 << true;
    QTest::newRow("lowercase header") << "utf8" << QByteArray("regedit4\n") << true;
    QTest::newRow("no header") << "utf8 crlf" << QByteArray() << true;
}

// A settings file as other tools or hands left it goes through a load and a
// store: the program's values read right, its changed and new values take
// the file's encoding and line ends, and every other byte stays as it was.
void TestRegistryFile::formsOfTheFileAreKept()
{
    QFETCH(QString, form);
    QFETCH(QByteArray, header);
    QFETCH(bool, oddBytes);
    const QByteArray wave = oddBytes ? "\"WaveFileName\"=\"/snd/\xFF\xFE-\xC3.wav\"\n" : "";
    const QByteArray ours = "[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\n" + wave +
                            "\"AlarmStat\"=\"1\"\n"
                            "\"AlarmMin\"=\"5\"\n"
                            "\"AlarmHour\"=\"7\"\n";
    const QByteArray tail = "\n[HKEY_CURRENT_USER\\Software\\After]\n\"Z\"=\"z\"\n";
    const QByteArray original = inForm(header + Foreign + ours + tail, form);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    writeAll(m_path, original);

    RegistryFile reg(m_path);
    SettingsStore store(reg);
    QVERIFY(!store.firstRunTest());
    ClockSettings s;
    WindowPosition p;
    store.load(s, p, {});
    QVERIFY(reg.problem().isEmpty());
    QCOMPARE(s.AlarmHour, 7);
    QCOMPARE(s.AlarmMin, 5);
    QVERIFY(s.AlarmStat);
    QCOMPARE(reg.queryValue("\\Software\\Other", "Next")->text, QString("kept"));
    QVERIFY(!reg.queryValue("\\Software\\Other", "Short"));
    QVERIFY(!reg.queryValue("\\Software\\Other", "Cut"));
    QVERIFY(!reg.keyExists("\\Software\\Removed"));
    QCOMPARE(readAll(m_path), original); // the load wrote nothing

    s.AlarmMin = 30;
    store.store(s, p);
    const QByteArray after = readAll(m_path);

    // The changed line in place, then the new ones after the key's last line.
    const QByteArray minuteBefore = inForm("\"AlarmMin\"=\"5\"\n", form);
    const QByteArray minuteAfter = inForm("\"AlarmMin\"=\"30\"\n", form);
    const QByteArray mark =
        form.startsWith("utf16") || form.contains("bom") ? inForm("", form) : QByteArray();
    const auto plain = [&](const QByteArray& bytes) { return bytes.mid(mark.size()); };
    QByteArray expected = original;
    expected.replace(plain(minuteBefore), plain(minuteAfter));
    const QByteArray lastOfOurs = plain(inForm("\"AlarmHour\"=\"7\"\n", form));
    const qsizetype split = expected.indexOf(lastOfOurs) + lastOfOurs.size();
    QVERIFY(split > lastOfOurs.size());
    QVERIFY2(after.startsWith(expected.left(split)), after.toPercentEncoding().constData());
    QVERIFY2(after.endsWith(expected.mid(split)), after.toPercentEncoding().constData());
    const QByteArray added = after.mid(split, after.size() - expected.size());
    // Every value the file did not hold, at its default, in store order.
    const QMap<QString, QByteArray> defaults = storedLines();
    QByteArray wanted;
    for (const QString& name : SettingsStore::storedNames()) {
        const bool inFile = name == "AlarmStat" || name == "AlarmMin" || name == "AlarmHour" ||
                            (oddBytes && name == "WaveFileName");
        if (!inFile)
            wanted += defaults[name] + "\n";
    }
    QCOMPARE(added, plain(inForm(wanted, form)));

    ClockSettings back;
    store.load(back, p, {});
    QCOMPARE(back, s);
    // A second store of the same values leaves the file alone.
    store.store(back, p);
    QCOMPARE(readAll(m_path), after);
}

void TestRegistryFile::unreadableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a device") << "device";
    QTest::newRow("too large") << "large";
    QTest::newRow("no permission") << "permission";
}

// A settings file that is there but cannot be read is told about once, is
// never taken for a first run, and is never stored over. Nothing waits: a
// FIFO with no writer and an endless device are not read from.
void TestRegistryFile::unreadableFileIsNeverWrittenOver()
{
    QFETCH(QString, kind);
    const QString folder = QFileInfo(m_path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    if (kind == "folder" || kind == "fifo" || kind == "device")
        QVERIFY(StandInFile::place(kind, m_path));
    if (kind == "large") {
        QFile big(m_path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write("REGEDIT4\n");
        QVERIFY(big.resize(RegistryFile::MaxFileSize + 1));
    }
    if (kind == "permission") {
        writeAll(m_path, "REGEDIT4\n");
        QFile::setPermissions(m_path, QFileDevice::WriteOwner);
        if (QFile(m_path).open(QIODevice::ReadOnly))
            QSKIP("the file stays readable here (running as root)");
    }
    const QFileInfo before(m_path);

    RegistryFile reg(m_path);
    SettingsStore store(reg);
    QVERIFY(!store.firstRunTest());
    QVERIFY(reg.readOnly());
    QVERIFY2(reg.problem().startsWith("The settings file could not be read"),
             qPrintable(reg.problem()));
    ClockSettings s;
    WindowPosition p;
    store.load(s, p, {});
    QCOMPARE(s, ClockSettings{});
    s.AlarmStat = true;
    store.store(s, p); // quietly keeps out
    QVERIFY(!reg.createKey(Settings));
    QVERIFY(!reg.setString(Settings, "AlarmStat", "1"));

    const QFileInfo after(m_path);
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                    QDir::NoDotAndDotDot),
             QStringList{"registry.reg"});
}

// The first store after a damaged file was found moves it to a dated name;
// one found later the same day takes the next free name.
void TestRegistryFile::damagedFilesGoAsideOncePerName()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const QByteArray junk[] = {"\x7F"
                               "ELF\x02\x01",
                               "[General]\nx=1\n\x01"};
    const QString stem = m_path + ".damaged-2026-10-25";
    writeAll(m_path, "not a settings file\n");
    for (const QByteArray& bytes : junk) {
        writeAll(m_path, bytes.startsWith('[') ? "garbage\n" + bytes : bytes);
        RegistryFile reg(m_path, [] { return QDate(2026, 10, 25); });
        SettingsStore store(reg);
        QVERIFY(!store.firstRunTest());
        ClockSettings s;
        WindowPosition p;
        store.load(s, p, {}); // makes the maker key, so the file goes aside now
        QVERIFY(reg.problem().contains("could not be understood"));
        store.store(s, p);
        QCOMPARE(RegistryFile(m_path).queryValue(Settings, "AnnMin")->text, QString("60"));
    }
    QCOMPARE(readAll(stem), junk[0]);
    QCOMPARE(readAll(stem + "-2"), "garbage\n" + junk[1]);
    QVERIFY(!QFile::exists(stem + "-3"));
}

// Another copy holds the folder's lock while it stores: an update begins as
// soon as that copy lets go, and reads what it wrote.
void TestRegistryFile::updateWaitsForAnotherCopysLock()
{
    const QString folder = QFileInfo(m_path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    const int held = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    std::atomic<bool> written{false};
    std::thread other([&] {
        QThread::msleep(300);
        RegistryFile theirs(m_path);
        theirs.createKey(Settings);
        theirs.setString(Settings, "AlarmStat", "1");
        written = true;
        ::flock(held, LOCK_UN);
    });
    RegistryFile reg(m_path);
    reg.beginUpdate();
    const bool sawWrite = written;
    const auto value = reg.queryValue(Settings, "AlarmStat");
    reg.endUpdate(false);
    other.join();
    ::close(held);
    QVERIFY(sawWrite);
    QVERIFY(value);
    QCOMPARE(value->text, QString("1"));
}

void TestRegistryFile::keysParentsAndValueOrder()
{
    RegistryFile reg(m_path);
    QVERIFY(reg.keyExists("\\"));                // the hive's root
    QVERIFY(!reg.setString(Settings, "A", "x")); // no key yet
    QVERIFY(!QFile::exists(m_path));

    QVERIFY(reg.createKey(SettingsStore::MakerKey));
    QVERIFY(reg.keyExists("\\Software"));
    QVERIFY(reg.keyExists(SettingsStore::MakerKey));
    QVERIFY(!reg.keyExists(Settings)); // the maker key stands alone
    QVERIFY(!reg.keyExists("\\Software\\Quell"));
    const QByteArray before = readAll(m_path);
    QVERIFY(!reg.setString(Settings, "A", "x"));
    QCOMPARE(readAll(m_path), before);
    QVERIFY(reg.createKey(SettingsStore::MakerKey)); // no second key line
    QVERIFY(!reg.createKey("\\Software\\Line\nBreak"));
    QCOMPARE(readAll(m_path), before);

    QVERIFY(reg.createKey(Settings));
    for (const char* name : {"B", "A", "C"})
        QVERIFY(reg.setString(Settings, name, name));
    QVERIFY(reg.setString(Settings, "A", "again"));
    const RegistryCodec::Hive hive = RegistryCodec::parse(readAll(m_path));
    QCOMPARE(valueNames(hive, "HKEY_CURRENT_USER" + Settings), QStringList({"B", "A", "C"}));
    QCOMPARE(reg.queryValue(Settings, "A")->text, QString("again"));
    QVERIFY(!reg.queryValue(Settings, "D"));
    QVERIFY(!reg.queryValue("\\Software\\Missing", "A"));

    // A key line below a key stands for that key too.
    writeAll(m_path, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox\\Deep]\n");
    QVERIFY(reg.keyExists(Settings));
    QVERIFY(reg.setString(Settings, "A", "x"));
    QCOMPARE(reg.queryValue(Settings, "A")->text, QString("x"));
    QVERIFY(reg.keyExists(Settings + "\\Deep"));
}

void TestRegistryFile::namesIgnoreCase()
{
    RegistryFile reg(m_path);
    QVERIFY(reg.createKey(Settings));
    QVERIFY(reg.setString(Settings, "AlarmStat", "0"));
    QVERIFY(reg.keyExists("\\SOFTWARE\\quellmark\\HoraVox"));
    QVERIFY(reg.createKey("\\software\\QUELLMARK\\horavox"));
    QVERIFY(reg.setString("\\software\\QUELLMARK\\horavox", "ALARMSTAT", "1"));
    QCOMPARE(reg.queryValue(Settings, "alarmstat")->text, QString("1"));
    const RegistryCodec::Hive hive = RegistryCodec::parse(readAll(m_path));
    QCOMPARE(hive.keys.size(), 3);
    QCOMPARE(valueNames(hive, "HKEY_CURRENT_USER" + Settings), QStringList({"AlarmStat"}));
}

void TestRegistryFile::otherContentIsWrittenBackUnchanged()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const QByteArray other = "REGEDIT4\n"
                             "; kept\n"
                             "\n"
                             "[HKEY_CURRENT_USER\\Software\\Quellmark]\n"
                             "\"Odd\"=\"C:\\temp\\x\"\n"
                             "\"Expand\"=hex(2):41,00,00,00,42,00\n"
                             "\n"
                             "[HKEY_LOCAL_MACHINE\\Software\\Other]\n"
                             "\"N\"=dword:ffffffff\n"
                             "\"L\"=hex(7):61,00,\\\n"
                             "  00,00\n"
                             "  ; inside\n"
                             "\"Q\"=hex(b):00,00,00,00,00,00,00,01\n";
    writeAll(m_path, other);
    RegistryFile reg(m_path);
    SettingsStore store(reg);
    ClockSettings s;
    WindowPosition p;
    store.load(s, p, {});
    store.store(s, p);
    const QByteArray after = readAll(m_path);
    QVERIFY2(after.startsWith(other), after.constData());
}

void TestRegistryFile::storeGivesEveryValueAsAStringInStoreOrder()
{
    RegistryFile reg(m_path);
    SettingsStore store(reg);
    QVERIFY(store.firstRunTest());
    QVERIFY(!QFile::exists(m_path)); // the test only looks

    ClockSettings s;
    WindowPosition p;
    store.load(s, p, {});
    QVERIFY(reg.keyExists(SettingsStore::MakerKey));
    QVERIFY(store.firstRunTest());

    s.WaveFileName = QString::fromUtf8("/home/\u00e9/a \"b\"\\c\n.wav");
    s.SelLang = -3;
    s.EuroStat = true;
    store.store(s, p);
    QVERIFY(!store.firstRunTest());

    const RegistryCodec::Hive hive = RegistryCodec::parse(readAll(m_path));
    QCOMPARE(hive.keys.size(), 3);
    const RegistryCodec::Key& key = hive.keys.last();
    QCOMPARE(key.path, "HKEY_CURRENT_USER" + Settings);
    QStringList lines;
    for (const RegistryCodec::Entry& e : key.entries) {
        QCOMPARE(e.value.type, static_cast<int>(RegType::String));
        lines << QString::fromUtf8(hive.segments[e.segment]).chopped(1);
    }
    QStringList wanted;
    const QMap<QString, QByteArray> written = storedLines(s, p);
    for (const QString& name : SettingsStore::storedNames())
        wanted << QString::fromUtf8(written[name]);
    QCOMPARE(lines, wanted);
    // The odd characters of the path are escaped as the format wants.
    QVERIFY(lines.contains(
        QString::fromUtf8("\"WaveFileName\"=\"/home/\u00e9/a \\\"b\\\"\\\\c\\n.wav\"")));

    ClockSettings back;
    WindowPosition backPos;
    store.load(back, backPos, {});
    QCOMPARE(back, s);
    QCOMPARE(backPos, p);
}

void TestRegistryFile::modeAndOwnerAreKept_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner"); // a file of another user, which only root may write
    QTest::newRow("0600") << 0600 << false;
    QTest::newRow("0660") << 0660 << false;
    QTest::newRow("0644") << 0644 << false;
    QTest::newRow("0640, another user's") << 0640 << true;
    QTest::newRow("0200, write only") << 0200 << false;
}

// A store replaces the file with a new one, which takes over the old one's
// mode and owner.
void TestRegistryFile::modeAndOwnerAreKept()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    if (otherOwner && geteuid() != 0)
        QSKIP("needs root to give the file to another user");
    RegistryFile first(m_path);
    QVERIFY(first.createKey(Settings));
    QVERIFY(first.setString(Settings, "A", "1"));
    const QByteArray path = QFile::encodeName(m_path);
    QCOMPARE(::chmod(path.constData(), static_cast<mode_t>(mode)), 0);
    if (otherOwner)
        QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
    struct stat before = {};
    QCOMPARE(::stat(path.constData(), &before), 0);

    RegistryFile reg(m_path);
    if (mode == 0200 && geteuid() != 0) {
        QVERIFY(reg.readOnly()); // cannot be read, so never written
        return;
    }
    QVERIFY(reg.setString(Settings, "A", "2"));
    struct stat after = {};
    QCOMPARE(::stat(path.constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino); // replaced, not written in place
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(RegistryFile(m_path).queryValue(Settings, "A")->text, QString("2"));
}

// A file that no one may write (0444) is the user's word: its settings are
// read, the user is told once that changes will not be saved, and nothing
// is written over it, not even by root.
void TestRegistryFile::readOnlyFileIsReadButNeverWritten()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    writeAll(m_path, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\n"
                     "\"AlarmHour\"=\"7\"\n");
    const QByteArray path = QFile::encodeName(m_path);
    QCOMPARE(::chmod(path.constData(), 0444), 0);
    struct stat before = {};
    QCOMPARE(::stat(path.constData(), &before), 0);

    RegistryFile reg(m_path);
    SettingsStore store(reg);
    QVERIFY(!store.firstRunTest());
    ClockSettings s;
    WindowPosition p;
    store.load(s, p, {});
    QCOMPARE(s.AlarmHour, 7);
    QVERIFY(reg.readOnly());
    QCOMPARE(reg.problem(), QString("The settings file %1 is read-only.\n\nThe file is left as it "
                                    "is: settings changed now will not be saved.")
                                .arg(m_path));
    s.AlarmHour = 8;
    store.store(s, p); // told at start, so quietly
    QVERIFY(!reg.setString(Settings, "AlarmHour", "9"));

    struct stat after = {};
    QCOMPARE(::stat(path.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(RegistryFile(m_path).queryValue(Settings, "AlarmHour")->text, QString("7"));
    QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"registry.reg"});
}

void TestRegistryFile::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("size");
    QTest::newRow("full disk, small write") << "full" << 100;
    QTest::newRow("full disk, large write") << "full" << 200 * 1024;
    QTest::newRow("read-only folder") << "folder" << 100;
    QTest::newRow("read-only file") << "file" << 100;
}

void TestRegistryFile::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, fault);
    QFETCH(int, size);

    const QString folder = m_dir->filePath("disk");
    std::unique_ptr<SmallDisk> disk;
    if (fault == "full") {
        disk = std::make_unique<SmallDisk>(folder, "256k");
        if (!disk->mounted())
            QSKIP("needs root to mount a small tmpfs");
    }
    const QString path = folder + "/Quellmark/registry.reg";
    RegistryFile reg(path);
    QVERIFY(reg.createKey(Settings));
    QVERIFY(reg.setString(Settings, "Kept", "old"));
    const QByteArray old = readAll(path);

    std::unique_ptr<ReadOnlyPath> lock;
    if (fault == "full")
        disk->fill();
    else
        lock = std::make_unique<ReadOnlyPath>(fault == "folder" ? folder + "/Quellmark" : path);
    if (lock && !lock->done())
        QSKIP("cannot make the file or folder read-only here");

    QVERIFY(!reg.setString(Settings, "Kept", QString(size, 'n')));
    QVERIFY(!reg.setString(Settings, "New", QString(size, 'n')));
    QVERIFY(!reg.createKey("\\Software\\Quellmark\\Other"));
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(folder + "/Quellmark").entryList(QDir::Files | QDir::Hidden),
             QStringList({"registry.reg"}));
    QCOMPARE(reg.queryValue(Settings, "Kept")->text, QString("old"));
}

QTEST_GUILESS_MAIN(TestRegistryFile)
#include "TestRegistryFile.moc"
