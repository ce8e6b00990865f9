// Faults from outside: a settings file that cannot be written, is damaged,
// is cut off by a kill or written by two copies at once; a sound server that
// is missing or dies; a module that blocks; a clock that jumps; names from
// the catalogue and the settings that try to reach other files.
#include "app/ErrorText.h"
#include "app/TMainForm.h"
#include "platform/linux/CanberraSound.h"
#include "platform/linux/DlModuleLoader.h"
#include "platform/linux/RegistryFile.h"
#include "settings_store/SettingsStore.h"
#include "speech/LanguageModuleHost.h"
#include "speech/SpeakWorker.h"
#include "tests/doubles/Controls.h"
#include "tests/doubles/FakeServices.h"
#include "tests/doubles/ReadOnlyPath.h"
#include "tests/doubles/SmallDisk.h"
#include "tests/doubles/StandInFile.h"
#include "tests/faults/FaultSettings.h"
#include "tests/speech/BlockModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Key = QStringLiteral("\\Software\\Quellmark\\Horavox");

const QStringList ValueNames = SettingsStore::storedNames();

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file as the store writes it: the header, nothing cut off, and read back
// it gives the very same bytes.
bool isWhole(const QByteArray& bytes)
{
    return bytes.startsWith("REGEDIT4\n") &&
           RegistryCodec::serialize(RegistryCodec::parse(bytes)) == bytes;
}

// The settings' texts in a registry, by value name; missing values are absent.
QHash<QString, QString> storedTexts(const Registry& registry)
{
    QHash<QString, QString> texts;
    for (const QString& name : ValueNames)
        if (const auto v = registry.queryValue(Key, name))
            texts.insert(name, v->text);
    return texts;
}

QHash<QString, QString> textsOfCopy(int tag)
{
    MemoryRegistry memory;
    SettingsStore(memory).store(FaultSettings::settings(tag), FaultSettings::position(tag));
    return storedTexts(memory);
}

// A working directory with a catalogue, entered for the test's life.
class WorkingDir
{
public:
    // `entries`: display name and check file; each check file is made.
    using Entries = QList<std::pair<QByteArray, QByteArray>>;
    explicit WorkingDir(const Entries& entries) : m_before(QDir::currentPath())
    {
        QByteArray catalogue;
        for (const auto& [name, check] : entries) {
            catalogue += name.leftJustified(20, ' ', true) + check + "\r\n";
            if (!check.contains('/'))
                writeAll(m_dir.filePath(QString::fromLatin1(check)), {});
        }
        writeAll(m_dir.filePath("LANG.DAT"), catalogue);
        QDir::setCurrent(m_dir.path());
    }
    ~WorkingDir() { QDir::setCurrent(m_before); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_before;
};

// A main window over doubles, with the registry and the module loader
// replaceable; dialogs are counted by title and closed with OK instead of run.
struct Window
{
    FakeServices fake;
    Registry* registry = nullptr;
    ModuleLoader* modules = nullptr;
    std::unique_ptr<TMainForm> form;

    void create()
    {
        Services s = fake.services();
        if (registry)
            s.registry = registry;
        if (modules)
            s.modules = modules;
        TMainForm::Options options;
        fake.modal.result = QDialog::Accepted;
        form = std::make_unique<TMainForm>(s, options);
        form->createDialogs();
    }
    template <class T> T* control(const char* name) { return Controls::named<T>(*form, name); }

    // A tick that lets the worker say what it asked for: requests that come
    // while one waits are merged, and these ticks come far faster than
    // speech, so each announcement is counted as a phrase of its own.
    void tick()
    {
        form->Timer1Timer();
        const auto* speech = form->findChild<const SpeakWorker*>(QStringLiteral("SpeakWorker"));
        QDeadlineTimer limit(10'000);
        while (speech && !speech->idle() && !limit.hasExpired())
            QThread::usleep(20);
    }
};

// Whether the first paint brings the welcome dialog, as on a first run.
bool welcomed(Window& w)
{
    w.form->FormPaint();
    QTest::qWait(10);
    return w.fake.modal.shown.contains(QStringLiteral("Welcome!"));
}

// The alarm switched on in its dialog: settings that differ from the stored.
void switchAlarmOn(Window& w)
{
    w.fake.modal.script = [](QDialog& d) {
        Controls::named<QCheckBox>(d, "AlarmCheck")->setChecked(true);
        return int(QDialog::Accepted);
    };
    w.control<QAbstractButton>("AlarmButton")->click();
    w.fake.modal.script = {};
}

// The boxes that speak of the settings file.
QStringList settingsBoxes(const Window& w)
{
    return w.fake.messages.all().filter("settings file");
}

// A Speak that counts its calls and how many ever ran at once.
std::atomic<int> g_speaks{0};
std::atomic<int> g_running{0};
std::atomic<int> g_mostAtOnce{0};

void countingSpeak()
{
    const int now = ++g_running;
    int most = g_mostAtOnce;
    while (now > most && !g_mostAtOnce.compare_exchange_weak(most, now)) {
    }
    ++g_speaks;
    --g_running;
}

void resetSpeakCounts()
{
    g_speaks = 0;
    g_running = 0;
    g_mostAtOnce = 0;
}

// What the blocking module saw when it was unloaded.
struct Unload
{
    bool happened = false;
    int speaking = -1;
    int calls = -1;
};
Unload g_unload;

void recordUnload(int speaking, int calls, int)
{
    g_unload = {true, speaking, calls};
}

// A private sound server with a null sink, stopped by its own PID.
class SoundServer
{
public:
    bool start()
    {
        const QString exe = QStandardPaths::findExecutable("pulseaudio");
        if (exe.isEmpty())
            return false;
        const QString runtime = m_dir.filePath("runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_socket = m_dir.filePath("native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("HOME", m_dir.path());
        env.remove("PULSE_SERVER");
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(exe, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                              "--use-pid-file=no", "--disable-shm=yes", "--log-level=error", "-L",
                              "module-native-protocol-unix auth-anonymous=1 socket=" + m_socket,
                              "-L", "module-null-sink sink_name=nullsink"});
        if (!m_process.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100 && !QFileInfo::exists(m_socket); ++i)
            QTest::qWait(50);
        return QFileInfo::exists(m_socket);
    }
    ~SoundServer() { kill(); }
    void kill()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QByteArray address() const { return "unix:" + QFile::encodeName(m_socket); }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_process;
};

// Sets an environment variable for the test's life.
class EnvSetting
{
public:
    EnvSetting(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvSetting()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT
private slots:
    void storeFailureIsToldAtClose_data();
    void storeFailureIsToldAtClose();
    void damagedFileStaysUntilAWholeOneReplacesIt_data();
    void damagedFileStaysUntilAWholeOneReplacesIt();
    void unreadableFileIsToldOnceAndKept();
    void sessionEndStoreFailureIsToldNotThrown();
    void killedWhileStoringLeavesAWholeFile();
    void twoCopiesClosingTogetherLeaveOneCopysFile();
    void blockingModuleLeavesTheWindowAnswering();
    void soundServerMissingOrDying_data();
    void soundServerMissingOrDying();
    void clockJumps_data();
    void clockJumps();
    void aDayOfAnnouncementsAndOneAlarm_data();
    void aDayOfAnnouncementsAndOneAlarm();
    void catalogueNamesCannotReachOtherLibraries_data();
    void catalogueNamesCannotReachOtherLibraries();
    void unreadableCatalogueIsToldInOneBox_data();
    void unreadableCatalogueIsToldInOneBox();
    void waveFileNameIsOnlyEverAFileName();
    void fontNameIsOnlyAFamilyName();
};

void TestFaults::storeFailureIsToldAtClose_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<QString>("what");   // the first paragraph
    QTest::addColumn<QString>("reason"); // the system's, as strerror says it
    QTest::addColumn<bool>("unattended");
    const bool root = geteuid() == 0;
    // Permissions do not hold root back; the immutable attribute does.
    const QString locked = QString::fromLocal8Bit(std::strerror(root ? EPERM : EACCES));
    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    const QString create = "Failed to create key Horavox.";
    const QString alarmStat = "Failed to set data for 'AlarmStat'.";
    struct Row
    {
        const char* name;
        const char* fault;
        bool firstRun;
        QString what;
        QString reason;
    };
    const Row rows[] = {
        {"key cannot be made (double)", "memory create", true, create, {}},
        {"value cannot be set (double)",
         "memory write",
         false,
         "Failed to set data for 'AnnMin'.",
         {}},
        {"read-only folder, first run", "folder", true, create, locked},
        {"read-only folder", "folder", false, alarmStat, locked},
        {"read-only file", "file", false, alarmStat, locked},
        {"file made read-only while running", "mode", false, alarmStat, denied},
        {"full disk", "disk", false, alarmStat, QString::fromLocal8Bit(std::strerror(ENOSPC))},
        {"read-only file system", "rofs", false, alarmStat,
         QString::fromLocal8Bit(std::strerror(EROFS))},
        {"a file of another user", "other", false, alarmStat, denied},
    };
    for (const Row& r : rows)
        for (const bool unattended : {false, true})
            QTest::addRow("%s, %s", r.name, unattended ? "SIGTERM" : "the user's close")
                << r.fault << r.firstRun << r.what << r.reason << unattended;
}

// The close goes on and the file stays as it was. The failure is told once,
// with the file and the system's reason: in the application's error box
// when the user closed the window, in the log when a signal did (a box
// would hold up the end).
void TestFaults::storeFailureIsToldAtClose()
{
    QFETCH(QString, fault);
    QFETCH(bool, firstRun);
    QFETCH(QString, what);
    QFETCH(QString, reason);
    QFETCH(bool, unattended);
    const WorkingDir cwd(WorkingDir::Entries{});
    QTemporaryDir home;
    const QString folder = home.filePath("config");
    const QString path = folder + "/Quellmark/registry.reg";
    Window w;
    const bool onDisk = !fault.startsWith("memory");

    std::unique_ptr<SmallDisk> disk;
    if (fault == "disk" || fault == "rofs") {
        disk = std::make_unique<SmallDisk>(folder, "128k");
        if (!disk->mounted())
            QSKIP("needs root to mount a small tmpfs");
    }
    if (fault == "other" && geteuid() != 0)
        QSKIP("needs root to act as another user");
    RegistryFile file(path);
    if (!firstRun && onDisk) {
        SettingsStore(file).store(ClockSettings{}, WindowPosition{});
    } else if (onDisk) {
        QVERIFY(QDir().mkpath(folder + "/Quellmark"));
    }

    if (fault == "memory create")
        w.fake.registry.failCreate = true;
    if (fault == "memory write") {
        w.fake.registry.createKey(Key);
        w.fake.registry.failWriteOf = "AnnMin";
    }
    if (onDisk)
        w.registry = &file;
    w.create();
    QCOMPARE(welcomed(w), firstRun);
    QVERIFY(w.fake.messages.applicationErrors.isEmpty());
    const QByteArray before = readAll(path);

    // The fault comes while the clock runs, after its settings were read.
    std::unique_ptr<ReadOnlyPath> lock;
    if (fault == "folder")
        lock = std::make_unique<ReadOnlyPath>(folder + "/Quellmark");
    if (fault == "file")
        lock = std::make_unique<ReadOnlyPath>(path);
    if (lock && !lock->done())
        QSKIP("cannot make the file or folder read-only here");
    if (fault == "mode")
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    if (fault == "disk")
        disk->fill();
    if (fault == "rofs" && !runCommand("mount", {"-o", "remount,ro", folder}))
        QSKIP("cannot make the file system read-only here");
    // Another user: the folder is theirs, the file is root's.
    if (fault == "other") {
        QVERIFY(::chmod(QFile::encodeName(home.path()).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(folder + "/Quellmark").constData(), 65534, 65534) == 0);
    }

    switchAlarmOn(w);
    QStringList paragraphs{what};
    if (!reason.isEmpty())
        paragraphs << QString("The settings file %1 could not be written: %2.").arg(path, reason);
    paragraphs << "Changes made to the settings since the clock started have not been saved.";
    const QString message = paragraphs.join("\n\n");
    if (unattended) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(paragraphs.join(' ')));
        if (fault == "other") {
            // File access as that user, on this thread alone.
            ::setfsgid(65534);
            ::setfsuid(65534);
        }
        w.form->closeUnattended();
    } else {
        if (fault == "other") {
            ::setfsgid(65534);
            ::setfsuid(65534);
        }
        w.form->close();
    }
    if (fault == "other") {
        ::setfsuid(0);
        ::setfsgid(0);
    }
    QVERIFY(w.form->isClosed());
    QCOMPARE(w.fake.messages.applicationErrors, unattended ? QStringList{} : QStringList{message});
    if (fault == "rofs")
        runCommand("mount", {"-o", "remount,rw", folder});
    if (onDisk) {
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(folder + "/Quellmark").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"registry.reg"});
    }
}

void TestFaults::damagedFileStaysUntilAWholeOneReplacesIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("alarmHour"); // as loaded
    QTest::addColumn<bool>("setAside");

    const QByteArray good = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n"
                            "\"AlarmHour\"=\"7\"\r\n\"WaveFileName\"=\"/home/u/alarm.wav\"\r\n";
    QRandomGenerator random(20260314);
    QByteArray noise(8192, Qt::Uninitialized);
    for (char& c : noise)
        c = static_cast<char>(random.bounded(256));
    QByteArray v5 = "\xFF\xFE";
    for (const QChar c : QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n"
                                        "\"AlarmHour\"=\"7\"\r\n"))
        v5 += QByteArray(reinterpret_cast<const char*>(&c), 2);

    QTest::newRow("cut in a value") << good.left(good.size() - 10) << 7 << false;
    QTest::newRow("cut in the key line") << good.left(40) << 0 << false;
    QTest::newRow("cut in the header") << good.left(5) << 0 << true;
    QTest::newRow("binary") << noise << 0 << true;
    QTest::newRow("binary after the header") << "REGEDIT4\r\n" + noise << 0 << false;
    QTest::newRow("an ini file") << QByteArray("AlarmHour=7\n[General]\n") << 0 << true;
    QTest::newRow("UTF-16 export") << v5 << 7 << false;
}

// No crash, defaults for what cannot be read, and nothing of the file lost:
// a file that can be read keeps every byte, with the program's values added;
// one that cannot be understood is moved aside, and the user is told so.
void TestFaults::damagedFileStaysUntilAWholeOneReplacesIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, alarmHour);
    QFETCH(bool, setAside);
    const WorkingDir cwd(WorkingDir::Entries{});
    QTemporaryDir home;
    const QString path = home.filePath("Quellmark/registry.reg");
    QVERIFY(writeAll(path, bytes));
    RegistryFile file(path, [] { return QDate(2026, 3, 29); });
    Window w;
    w.registry = &file;
    w.create();

    QVERIFY(w.fake.messages.applicationErrors.isEmpty());
    // Settings that were there but could not be had are no first run.
    QCOMPARE(welcomed(w), !setAside && alarmHour == 0);
    QCOMPARE(w.form->currentSettings().AlarmHour, alarmHour);
    ClockSettings expected;
    expected.AlarmHour = alarmHour;
    if (alarmHour == 0)
        QCOMPARE(w.form->currentSettings(), expected);
    const QString aside = path + ".damaged-2026-03-29";
    if (setAside) {
        QCOMPARE(readAll(aside), bytes);
        const QStringList boxes = settingsBoxes(w);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains("could not be understood") && boxes[0].contains(aside),
                 qPrintable(boxes[0]));
    } else {
        QVERIFY(!QFile::exists(aside));
        QVERIFY(settingsBoxes(w).isEmpty());
        QVERIFY(readAll(path).startsWith(bytes));
    }

    switchAlarmOn(w);
    w.form->FormClose();
    QVERIFY(w.fake.messages.applicationErrors.isEmpty());
    const QByteArray closed = readAll(path);
    QVERIFY(setAside ? isWhole(closed) : closed.startsWith(bytes));
    QCOMPARE(storedTexts(file).size(), ValueNames.size());
    ClockSettings reloaded;
    WindowPosition position;
    SettingsStore(file).load(reloaded, position, {});
    QVERIFY(reloaded.AlarmStat);
    QCOMPARE(reloaded, w.form->currentSettings());
}

// A settings file the program cannot read: one plain box at start, no
// welcome, the defaults, and the file untouched at close, with no second box.
void TestFaults::unreadableFileIsToldOnceAndKept()
{
    const WorkingDir cwd(WorkingDir::Entries{});
    QTemporaryDir home;
    const QString path = home.filePath("Quellmark/registry.reg");
    QVERIFY(QDir().mkpath(path)); // a folder where the file should be
    RegistryFile file(path);
    Window w;
    w.registry = &file;
    w.create();
    QCOMPARE(welcomed(w), false);
    QCOMPARE(w.form->currentSettings(), ClockSettings{});
    QCOMPARE(settingsBoxes(w).size(), 1);
    QVERIFY(settingsBoxes(w)[0].startsWith(
        "The settings file could not be read, so the default settings are used."));
    const qsizetype boxes = w.fake.messages.all().size();
    switchAlarmOn(w);
    w.form->FormClose();
    QCOMPARE(w.fake.messages.all().size(), boxes);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(QDir(home.filePath("Quellmark"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"registry.reg"});
}

// The session's end asks for a store that fails: nothing is thrown past the
// handler (which would abort before the session manager has its answer),
// no box waits for anyone, and the failure is in the log; the window stays
// open. The session manager's word to end then closes it with the same.
void TestFaults::sessionEndStoreFailureIsToldNotThrown()
{
    const WorkingDir cwd(WorkingDir::Entries{});
    Window w;
    w.fake.registry.createKey(Key);
    w.fake.registry.failWriteOf = "AnnMin";
    w.create();
    const QStringList boxes = w.fake.messages.all();
    const QString logged = "Failed to set data for 'AnnMin'. Changes made to the settings since "
                           "the clock started have not been saved.";
    QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
    w.form->storeAtSessionEnd();
    QCOMPARE(w.fake.messages.all(), boxes);
    QVERIFY(!w.form->isClosed());
    // The session manager's word to end quits with the window still open.
    w.form->show();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QVERIFY(w.form->isClosed());
    QCOMPARE(w.fake.messages.all(), boxes);

    // A session's end that did not end the session leaves the user's own
    // close as it was: its failure comes in the box.
    Window other;
    other.fake.registry.createKey(Key);
    other.fake.registry.failWriteOf = "AnnMin";
    other.create();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
    other.form->storeAtSessionEnd();
    other.form->close();
    QCOMPARE(other.fake.messages.applicationErrors,
             QStringList{QString(logged).replace(". ", ".\n\n")});
}

// A copy that stores without end is killed at random moments: every time,
// the file is whole and holds exactly one store's values, never a mix.
void TestFaults::killedWhileStoringLeavesAWholeFile()
{
    QTemporaryDir home;
    const QString path = home.filePath("Quellmark/registry.reg");
    RegistryFile file(path);
    SettingsStore(file).store(FaultSettings::settings(0), FaultSettings::position(0));
    const QList<QHash<QString, QString>> copies = {textsOfCopy(0), textsOfCopy(1), textsOfCopy(2)};

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < 60; ++round) {
        QProcess child;
        child.start(FAULTS_STORE_CHILD, {path, "1", "0"});
        QVERIFY(child.waitForStarted());
        child.write("go\n");
        QVERIFY(child.waitForBytesWritten());
        QThread::usleep(random.bounded(1000, 60000));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QByteArray bytes = readAll(path);
        QVERIFY2(isWhole(bytes), qPrintable(QString("round %1").arg(round)));
        const QHash<QString, QString> texts = storedTexts(file);
        QCOMPARE(texts.size(), ValueNames.size());
        bool oneCopy = false;
        for (const QString& name : ValueNames) {
            const QString text = texts.value(name);
            QVERIFY2(std::any_of(copies.begin(), copies.end(),
                                 [&](const auto& c) { return c.value(name) == text; }),
                     qPrintable(name));
        }
        for (const auto& c : copies)
            oneCopy = oneCopy || c == texts;
        QVERIFY2(oneCopy, qPrintable(QString("round %1: two stores mixed").arg(round)));
        ClockSettings loaded;
        WindowPosition position;
        SettingsStore(file).load(loaded, position, {});
    }
    qInfo(
        "%lld unfinished new files left by 60 kills",
        static_cast<long long>(
            QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size() - 1));
}

// Two copies close at the same moment, many times over: the file ends up as
// the one or the other copy wrote it, never a mixture.
void TestFaults::twoCopiesClosingTogetherLeaveOneCopysFile()
{
    QTemporaryDir home;
    const QString path = home.filePath("Quellmark/registry.reg");
    RegistryFile file(path);
    SettingsStore(file).store(FaultSettings::settings(0), FaultSettings::position(0));
    const QHash<QString, QString> a = textsOfCopy(1), b = textsOfCopy(2);
    int lastA = 0;
    const int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        QProcess first, second;
        first.start(FAULTS_STORE_CHILD, {path, "1", "1"});
        second.start(FAULTS_STORE_CHILD, {path, "2", "1"});
        QVERIFY(first.waitForStarted() && second.waitForStarted());
        first.write("go\n");
        second.write("go\n");
        QVERIFY(first.waitForBytesWritten() && second.waitForBytesWritten());
        QVERIFY(first.waitForFinished() && second.waitForFinished());
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(isWhole(readAll(path)));
        const QHash<QString, QString> texts = storedTexts(file);
        QVERIFY2(texts == a || texts == b, qPrintable(QString("round %1").arg(round)));
        lastA += texts == a ? 1 : 0;
    }
    qInfo("the first copy was last in %d of %d rounds", lastA, rounds);
}

// A Speak that takes long: the window keeps handling its events while the
// module speaks, and the close waits for Speak before unloading the module.
void TestFaults::blockingModuleLeavesTheWindowAnswering()
{
    const WorkingDir cwd(WorkingDir::Entries{{"Block", "Block.DLL"}});
    DlModuleLoader loader({QStringLiteral(BLOCK_MODULE_DIR)});
    Window w;
    w.modules = &loader;
    w.create();
    QVERIFY(w.fake.messages.all().isEmpty());
    auto control = loader.load("Block.DLL"); // the same copy the window holds
    QVERIFY(control);
    const auto hold = reinterpret_cast<BlockHoldFn>(control->symbol(BlockHoldName));
    const auto speaking = reinterpret_cast<BlockCountFn>(control->symbol(BlockSpeakingName));
    reinterpret_cast<BlockSetHooksFn>(control->symbol(BlockSetHooksName))(nullptr, recordUnload);
    g_unload = {};
    hold(60000);

    w.control<QPushButton>("AnnounceButton")->click();
    QTRY_COMPARE(speaking(), 1);
    QTRY_VERIFY(!w.control<QComboBox>("LangCombo")->isEnabled() &&
                !w.control<QPushButton>("AnnounceButton")->isEnabled());
    int fired = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { ++fired; });
    probe.start(20);
    w.fake.clock.advance(3);
    QTRY_VERIFY(fired >= 5);
    QTRY_COMPARE(w.control<QLabel>("TimeLabel")->text(),
                 w.fake.clock.timeToStr(w.fake.clock.now().time()));
    QCOMPARE(speaking(), 1);

    // The close blocks the test's thread: the speech ends from another one.
    std::thread release([hold] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        hold(0);
    });
    w.form->FormClose();
    // The close returned, so Speak had ended: nothing speaks any more.
    QCOMPARE(speaking(), 0);
    // The releasing thread may still be on its way out of the module's code
    // when the window lets the module go; the test's own reference keeps
    // that code mapped until the thread is gone.
    release.join();
    QVERIFY(w.form->isClosed());
    QVERIFY(!g_unload.happened);
    control.reset();
    QVERIFY(g_unload.happened);
    QCOMPARE(g_unload.speaking, 0);
    QCOMPARE(g_unload.calls, 1);
    QVERIFY(w.fake.messages.all().isEmpty());
}

void TestFaults::soundServerMissingOrDying_data()
{
    QTest::addColumn<bool>("server");
    QTest::newRow("no server") << false;
    QTest::newRow("server dies while speaking") << true;
}

// The real English module without a sound server, and with one that is
// killed in the middle of a speech: the speech ends, the controls come back,
// the window keeps answering, and the close ends.
void TestFaults::soundServerMissingOrDying()
{
    QFETCH(bool, server);
    SoundServer pulse;
    QTemporaryDir nowhere;
    if (server && !pulse.start())
        QSKIP("no private sound server could be started");
    const EnvSetting address("PULSE_SERVER",
                             server ? pulse.address()
                                    : "unix:" + QFile::encodeName(nowhere.filePath("none")));
    const WorkingDir cwd(WorkingDir::Entries{{"English", "Engli.DLL"}});
    DlModuleLoader loader({QStringLiteral(POLYHORA_MODULE_DIR)});
    Window w;
    w.modules = &loader;
    w.create();
    QVERIFY(w.fake.messages.all().isEmpty());

    bool wentOff = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&] { wentOff = wentOff || !w.control<QComboBox>("LangCombo")->isEnabled(); });
    watch.start(1);
    w.control<QPushButton>("AnnounceButton")->click();
    if (server) {
        QTRY_VERIFY(wentOff);
        QTest::qWait(400); // into the speech
        pulse.kill();
    }
    // Without a server Speak may end before the watch ever sees it begin.
    QTRY_VERIFY_WITH_TIMEOUT(w.control<QComboBox>("LangCombo")->isEnabled() &&
                                 w.control<QPushButton>("AnnounceButton")->isEnabled(),
                             15000);
    int fired = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { ++fired; });
    probe.start(10);
    QTRY_VERIFY(fired >= 3);
    // A second request after the fault is served as well.
    w.control<QPushButton>("AnnounceButton")->click();
    w.form->FormClose();
    QVERIFY(w.form->isClosed());
    QVERIFY(w.fake.messages.all().isEmpty());
}

void TestFaults::clockJumps_data()
{
    QTest::addColumn<int>("annMin");
    QTest::addColumn<QTime>("alarm");
    QTest::addColumn<QStringList>("times"); // the first one is the start
    QTest::addColumn<int>("speaks");
    QTest::addColumn<int>("alerts");
    const QString d = "2026-03-14T", n = "2026-03-15T";
    QTest::newRow("forward over the alarm: it rings late")
        << 5 << QTime(9, 10)
        << QStringList{d + "09:05:30", d + "09:20:10", d + "09:20:40", d + "09:31:00"} << 1 << 1;
    QTest::newRow("forward into the alarm minute")
        << 5 << QTime(9, 10) << QStringList{d + "09:05:30", d + "09:10:20", d + "09:10:40"} << 1
        << 1;
    QTest::newRow("forward over it, back before it, forward over it again")
        << 60 << QTime(9, 10)
        << QStringList{d + "09:05:30", d + "09:20:10", d + "09:08:00", d + "09:12:00"} << 0 << 1;
    QTest::newRow("resumed the next morning, past the alarm")
        << 60 << QTime(7, 0) << QStringList{d + "23:30:00", n + "08:15:00", n + "08:15:10"} << 0
        << 1;
    QTest::newRow("back into the alarm minute after it rang")
        << 5 << QTime(9, 10)
        << QStringList{d + "09:09:58", d + "09:10:00", d + "09:11:00", d + "09:10:30"} << 1 << 1;
    QTest::newRow("back within the alarm minute")
        << 5 << QTime(9, 10) << QStringList{d + "09:10:00", d + "09:10:20", d + "09:10:05"} << 0
        << 1;
    QTest::newRow("back an hour to the same minute")
        << 60 << QTime(8, 0) << QStringList{d + "10:00:30", d + "09:00:10", d + "08:00:10"} << 0
        << 1;
    QTest::newRow("back across 10:00 after it was announced")
        << 60 << QTime(23, 0)
        << QStringList{d + "09:59:50", d + "10:00:00", d + "09:59:40", d + "10:00:00"} << 1 << 0;
    QTest::newRow("back across midnight")
        << 1 << QTime(23, 59)
        << QStringList{n + "00:00:10", d + "23:59:50", n + "00:00:05", d + "23:59:30"} << 2 << 1;
    QTest::newRow("a day forward to the same minute")
        << 1 << QTime(9, 10) << QStringList{d + "09:10:10", d + "09:10:20", n + "09:10:30"} << 0
        << 2;
}

// The clock set forward and back between two ticks: an announcement comes
// only for a change of minute that a tick sees, and at most once for each
// minute; the alarm rings at most once a calendar day, and late rather than
// not at all when the clock jumps over its minute.
void TestFaults::clockJumps()
{
    QFETCH(int, annMin);
    QFETCH(QTime, alarm);
    QFETCH(QStringList, times);
    QFETCH(int, speaks);
    QFETCH(int, alerts);
    const WorkingDir cwd(WorkingDir::Entries{{"Count", "Count.DLL"}});
    resetSpeakCounts();
    Window w;
    w.fake.modules.add("Count.DLL", countingSpeak);
    MemoryRegistry& r = w.fake.registry;
    r.putString(Key, "AnnStat", "1");
    r.putString(Key, "AnnMin", QString::number(annMin));
    r.putString(Key, "AlarmStat", "1");
    r.putString(Key, "AlarmHour", QString::number(alarm.hour()));
    r.putString(Key, "AlarmMin", QString::number(alarm.minute()));
    w.fake.clock.set(QDateTime::fromString(times.takeFirst(), Qt::ISODate));
    w.create();
    for (const QString& t : std::as_const(times)) {
        w.fake.clock.set(QDateTime::fromString(t, Qt::ISODate));
        w.tick();
        w.tick(); // a second tick at the same time changes nothing
    }
    w.form->FormClose();
    QCOMPARE(g_speaks.load(), speaks);
    QCOMPARE(w.fake.modal.shown.count("Alarm!"), alerts);
    QCOMPARE(w.fake.modal.shown.size(), alerts);
}

// Quiet hours and what a day with them must show: by each checkpoint of
// the day, so many phrases spoken in all.
struct QuietDay
{
    int from = -1; // minutes after midnight; -1: no quiet hours
    int to = -1;
    QTime askAt;              // Speak chosen from the menu then, if valid
    QList<QTime> checkpoints; // ...and the count of phrases by each
    QList<int> spokenByCheckpoint;
};
Q_DECLARE_METATYPE(QuietDay)

void TestFaults::aDayOfAnnouncementsAndOneAlarm_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("annMin");
    QTest::addColumn<QTime>("alarm");
    QTest::addColumn<int>("speaks");
    QTest::addColumn<QTime>("rings"); // when the alert shows
    QTest::addColumn<QuietDay>("quiet");
    const QDate plain(2026, 3, 14), spring(2026, 3, 29), autumn(2026, 10, 25);
    QTest::newRow("every minute, alarm 07:30")
        << plain << 1 << QTime(7, 30) << 1440 << QTime(7, 30) << QuietDay();
    QTest::newRow("every minute, alarm at midnight")
        << plain << 1 << QTime(0, 0) << 1440 << QTime(0, 0) << QuietDay();
    QTest::newRow("every 7 minutes")
        << plain << 7 << QTime(12, 0) << 24 * 9 << QTime(12, 0) << QuietDay();
    QTest::newRow("hourly") << plain << 60 << QTime(22, 59) << 24 << QTime(22, 59) << QuietDay();
    // Summer time begins: 02:00 becomes 03:00, and an alarm in the lost hour
    // rings at the first tick after it.
    QTest::newRow("spring, alarm in the lost hour")
        << spring << 60 << QTime(2, 30) << 23 << QTime(3, 0) << QuietDay();
    QTest::newRow("spring, every 15 minutes")
        << spring << 15 << QTime(7, 0) << 23 * 4 << QTime(7, 0) << QuietDay();
    // Summer time ends: 03:00 becomes 02:00 again, the hour between is
    // announced twice, as it is lived twice, and the alarm in it rings once.
    QTest::newRow("autumn, alarm in the doubled hour")
        << autumn << 60 << QTime(2, 30) << 25 << QTime(2, 30) << QuietDay();
    QTest::newRow("autumn, every 15 minutes")
        << autumn << 15 << QTime(2, 0) << 25 * 4 << QTime(2, 0) << QuietDay();
    // Quiet from 22:00 to 07:00: nothing from midnight to 06:45, the 07:00
    // announcement and the quarters after it up to 21:45 (60), nothing from
    // 22:00 on; Speak from the menu at 23:40 and the alarm at 23:30 are
    // heard all the same.
    QTest::newRow("quiet 22:00-07:00, every 15 minutes, alarm 23:30")
        << plain << 15 << QTime(23, 30) << 60 + 1 << QTime(23, 30)
        << QuietDay{22 * 60,
                    7 * 60,
                    QTime(23, 40),
                    {QTime(6, 59, 50), QTime(7, 0, 30), QTime(21, 59, 50), QTime(22, 0, 30),
                     QTime(23, 40, 30)},
                    {0, 1, 60, 60, 61}};
    // Quiet from 13:00 to 14:00 within the day, with the alarm in it.
    QTest::newRow("quiet 13:00-14:00, every 15 minutes, alarm 13:30")
        << plain << 15 << QTime(13, 30) << 96 - 4 + 1 << QTime(13, 30)
        << QuietDay{13 * 60,
                    14 * 60,
                    QTime(13, 40),
                    {QTime(12, 59, 50), QTime(13, 40, 30), QTime(13, 59, 50), QTime(14, 0, 30)},
                    {13 * 4, 13 * 4 + 1, 13 * 4 + 1, 13 * 4 + 2}};
}

// A whole day tick by tick. The alert is left standing for 90 seconds while
// its own loop keeps ticking: the announcements go on meanwhile, and the
// alarm rings once.
void TestFaults::aDayOfAnnouncementsAndOneAlarm()
{
    QFETCH(QDate, day);
    QFETCH(int, annMin);
    QFETCH(QTime, alarm);
    QFETCH(int, speaks);
    QFETCH(QTime, rings);
    QFETCH(QuietDay, quiet);
    const WorkingDir cwd(WorkingDir::Entries{{"Count", "Count.DLL"}});
    resetSpeakCounts();
    Window w;
    w.fake.modules.add("Count.DLL", countingSpeak);
    MemoryRegistry& r = w.fake.registry;
    r.putString(Key, "AnnStat", "1");
    r.putString(Key, "AnnMin", QString::number(annMin));
    r.putString(Key, "AlarmStat", "1");
    r.putString(Key, "AlarmHour", QString::number(alarm.hour()));
    r.putString(Key, "AlarmMin", QString::number(alarm.minute()));
    if (quiet.from >= 0) {
        r.putString(Key, "QuietStat", "1");
        r.putString(Key, "QuietFrom", QString::number(quiet.from));
        r.putString(Key, "QuietTo", QString::number(quiet.to));
    }
    const QDateTime start(day.addDays(-1), QTime(23, 59, 50));
    const QDateTime end = start.addDays(1);
    QCOMPARE(qEnvironmentVariable("TZ"), QString("Europe/Berlin"));
    w.fake.clock.set(start);
    w.create();

    QDateTime alertAt;
    w.fake.modal.script = [&](QDialog&) {
        alertAt = w.fake.clock.now();
        for (int i = 0; i < 9; ++i) {
            w.fake.clock.advance(10);
            w.tick();
        }
        return int(QDialog::Accepted);
    };
    while (w.fake.clock.now() < end) {
        w.fake.clock.advance(10);
        w.tick();
        const QTime now = w.fake.clock.now().time();
        if (w.fake.clock.now().date() != day)
            continue;
        if (now == quiet.askAt)
            w.control<QAction>("Speak1")->trigger();
        const qsizetype checkpoint = quiet.checkpoints.indexOf(now);
        if (checkpoint >= 0)
            QTRY_COMPARE(g_speaks.load(), quiet.spokenByCheckpoint[checkpoint]);
    }
    w.form->FormClose();
    QCOMPARE(g_speaks.load(), speaks);
    QCOMPARE(g_mostAtOnce.load(), 1);
    QCOMPARE(w.fake.modal.shown, QStringList{"Alarm!"});
    QCOMPARE(alertAt.time(), rings);
    QVERIFY(w.fake.messages.all().isEmpty());
}

void TestFaults::catalogueNamesCannotReachOtherLibraries_data()
{
    QTest::addColumn<QByteArray>("name");      // display name in the catalogue
    QTest::addColumn<QString>("planted");      // where a real library lies, from the folder
    QTest::addColumn<QByteArray>("checkFile"); // the entry's check file
    QTest::addColumn<bool>("listed");
    QTest::newRow("parent folder")
        << QByteArray("../Bl") << "../Bl.DLL" << QByteArray("ok.dat") << true;
    QTest::newRow("subfolder") << QByteArray("sub/B") << "sub/B.DLL" << QByteArray("ok.dat")
                               << true;
    QTest::newRow("check file in the parent")
        << QByteArray("Block") << "" << QByteArray("../ok.dat") << false;
    QTest::newRow("absolute check file")
        << QByteArray("Block") << "" << QByteArray("/bin/bash") << false;
}

// Names from the catalogue stay bare file names: an entry whose check file
// lies elsewhere is not listed, and a module name with a folder in it is
// not loaded even when a library lies there.
void TestFaults::catalogueNamesCannotReachOtherLibraries()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, planted);
    QFETCH(QByteArray, checkFile);
    QFETCH(bool, listed);
    const WorkingDir cwd(WorkingDir::Entries{{name, checkFile}});
    writeAll(cwd.filePath("../ok.dat"), {});
    if (!planted.isEmpty()) {
        QDir().mkpath(QFileInfo(cwd.filePath(planted)).absolutePath());
        QVERIFY(QFile::copy(BLOCK_MODULE_DIR "/Block.DLL", cwd.filePath(planted)));
    }
    DlModuleLoader loader({QStringLiteral(BLOCK_MODULE_DIR)});
    Window w;
    w.modules = &loader;
    w.create();
    QCOMPARE(w.control<QComboBox>("LangCombo")->count(), listed ? 1 : 0);
    if (listed) {
        QCOMPARE(w.fake.messages.errors,
                 QStringList{"Could not load " + QString::fromLatin1(name) + ".DLL"});
        QVERIFY(!w.form->speakFromCommand());
        QTRY_COMPARE(w.fake.messages.noWaitErrors, QStringList{"No language loaded"});
    }
    if (!planted.isEmpty())
        QFile::remove(cwd.filePath(planted));
    QFile::remove(cwd.filePath("../ok.dat"));
    w.form->FormClose();
}

void TestFaults::unreadableCatalogueIsToldInOneBox_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo"
                          << "it is not a regular file";
    QTest::newRow("endless device") << "device"
                                    << "it is not a regular file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
}

// A LANG.DAT that cannot be read gives one box that says so, and the
// program runs on without a language: no second box about a module, none
// loaded, and speaking says that no language is loaded.
void TestFaults::unreadableCatalogueIsToldInOneBox()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString catalogue = dir.filePath("LANG.DAT");
    QVERIFY(StandInFile::place(kind, catalogue));
    writeAll(dir.filePath("Engli.DLL"), {});
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Window w;
    w.fake.modules.add("Engli.DLL", nullptr);
    w.create();
    QDir::setCurrent(before);

    QCOMPARE(w.fake.messages.all(),
             QStringList{"The language catalogue " + QDir::toNativeSeparators(catalogue) +
                         " cannot be read: " + reason + "."});
    QCOMPARE(w.fake.messages.applicationErrors.size(), 1);
    QCOMPARE(w.control<QComboBox>("LangCombo")->count(), 0);
    QCOMPARE(w.fake.modules.loads, QStringList{});
    w.control<QPushButton>("AnnounceButton")->click();
    QTRY_COMPARE(w.fake.messages.noWaitErrors, QStringList{"No language loaded"});
    w.form->FormClose();
}

// Shell metacharacters in the wave file's name: the stored text comes back
// unchanged and reaches the sound layer as one file name, which plays that
// file and runs nothing.
void TestFaults::waveFileNameIsOnlyEverAFileName()
{
    const WorkingDir cwd(WorkingDir::Entries{});
    const QString marker = cwd.filePath("ran");
    const QString name = cwd.filePath("a;touch ran;$(touch ran)`touch ran`|'\"\n&.wav");
    {
        QFile wave(name);
        QVERIFY(wave.open(QIODevice::WriteOnly));
        QDataStream out(&wave);
        out.setByteOrder(QDataStream::LittleEndian);
        const quint32 samples = 800;
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples * 2);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000)
            << quint16(2) << quint16(16);
        out.writeRawData("data", 4);
        out << quint32(samples * 2);
        for (quint32 i = 0; i < samples; ++i)
            out << qint16(0);
    }
    RegistryFile file(cwd.filePath("registry.reg"));
    ClockSettings s;
    s.WaveFileName = name;
    SettingsStore(file).store(s, {});
    ClockSettings loaded;
    WindowPosition position;
    SettingsStore(file).load(loaded, position, {});
    QCOMPARE(loaded.WaveFileName, name);

    SoundServer pulse;
    if (!pulse.start())
        QSKIP("no private sound server could be started");
    const EnvSetting address("PULSE_SERVER", pulse.address());
    const EnvSetting driver("CANBERRA_DRIVER", "pulse");
    CanberraSound sound([] {});
    if (!sound.open())
        QSKIP("libcanberra cannot reach the sound server");
    sound.playWave(loaded.WaveFileName);
    QCOMPARE(sound.lastOutcome(), CanberraSound::Outcome::File);
    sound.playWave(loaded.WaveFileName + ".missing");
    QCOMPARE(sound.lastOutcome(), CanberraSound::Outcome::Event);
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(marker));
}

// A stored font name that looks like a path is asked for as a typeface and
// written back as it was; no file of that name is touched.
void TestFaults::fontNameIsOnlyAFamilyName()
{
    const WorkingDir cwd(WorkingDir::Entries{});
    const QString name = "../../etc/passwd";
    Window w;
    w.fake.registry.putString(Key, "DispFontName", name);
    w.create();
    QCOMPARE(w.control<QLabel>("TimeLabel")->font().family(), name);
    QVERIFY(w.fake.messages.applicationErrors.isEmpty());
    w.form->FormClose();
    QCOMPARE(w.fake.registry.text(Key, "DispFontName"), name);
}

QTEST_MAIN(TestFaults)
#include "TestFaults.moc"
