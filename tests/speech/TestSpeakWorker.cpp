#include "tests/speech/TestSpeakWorker.h"

#include "platform/UiCallBridge.h"
#include "platform/linux/DlModuleLoader.h"
#include "platform/linux/EventFdWake.h"
#include "speech/LanguageModuleHost.h"
#include "speech/SpeakWorker.h"
#include "tests/doubles/FakeMessageBoxes.h"
#include "tests/doubles/FakeModuleLoader.h"
#include "tests/speech/BlockModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>
#include <mutex>
#include <vector>

using Kind = SpeakWorker::Kind;
using Phrase = SpeakWorker::Phrase;

namespace {

struct Unload
{
    int speaking;
    int calls;
    int mostAtOnce;
};

// The modules' unload hook is a plain function; it reaches the test here.
std::mutex g_unloadMutex;
std::vector<Unload> g_unloads;

void atUnload(int speaking, int calls, int mostAtOnce)
{
    const std::lock_guard lock(g_unloadMutex);
    g_unloads.push_back({speaking, calls, mostAtOnce});
}

std::vector<Unload> unloads()
{
    const std::lock_guard lock(g_unloadMutex);
    return g_unloads;
}

// A gate that only the test opens.
constexpr int GateUntilOpened = 60'000;

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// The speaking threads of earlier cases that are still listed. A joined
// thread may stay in /proc a while after the join returns (the kernel wakes
// the joiner before it has reaped the thread), longer on a busy machine: a
// count taken then would be one too high.
int speakThreadsListed()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    int n = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "polyhora-speak")
            ++n;
    }
    return n;
}

// The threads of the process once no speaking thread of an earlier case is
// left.
int threadCountBefore()
{
    [] { QTRY_COMPARE_WITH_TIMEOUT(speakThreadsListed(), 0, 30'000); }();
    return threadCount();
}

bool onUiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

const QString BlockName = QStringLiteral("Block  (test)       ");
const QString Blok2Name = QStringLiteral("Blok2  (test)       ");
// Left loaded for good by the case whose module hangs: no other case uses it.
const QString Blok3Name = QStringLiteral("Blok3  (test)       ");

// One test module's controls, taken when it is loaded: they stay valid for
// as long as the module is, which may be longer than the host has it.
struct Gate
{
    BlockHoldFn hold = nullptr;
    BlockCountFn calls = nullptr;
    BlockCountFn speaking = nullptr;
    BlockSaidFn saidFn = nullptr;

    QString said() const
    {
        char text[512];
        saidFn(text, int(sizeof text));
        return QString::fromLatin1(text);
    }
};

// Everything the main window holds for speech, with the real loader and
// modules, a record of what the worker told, and a watchdog timer on the
// user-interface thread.
struct Rig
{
    DlModuleLoader loader{QStringList{QStringLiteral(SPEECH_TEST_MODULE_DIR)}};
    FakeMessageBoxes messages;
    UiCallBridge bridge{std::make_unique<EventFdWake>()};
    LanguageModuleHost host{loader, messages};
    std::unique_ptr<SpeakWorker> worker = std::make_unique<SpeakWorker>(&bridge, host);
    QStringList told;     // "start 1", "finish 1", "none 0"...
    bool toldOnUi = true; // every signal came on the user-interface thread
    QTimer watchdog;
    int barks = 0;

    Rig()
    {
        const auto record = [this](const char* what) {
            return [this, what](Kind kind, Phrase phrase) {
                toldOnUi = toldOnUi && onUiThread();
                told << QStringLiteral("%1%2 %3")
                            .arg(QLatin1String(what))
                            .arg(kind == Kind::Date ? QStringLiteral(" date") : QString())
                            .arg(phrase);
            };
        };
        QObject::connect(worker.get(), &SpeakWorker::phraseStarted, record("start"));
        QObject::connect(worker.get(), &SpeakWorker::phraseFinished, record("finish"));
        QObject::connect(worker.get(), &SpeakWorker::noLanguage, record("none"));
        watchdog.setInterval(2);
        QObject::connect(&watchdog, &QTimer::timeout, [this] { ++barks; });
        watchdog.start();
    }
    ~Rig()
    {
        worker.reset();
        host.unload();
    }

    // Loads a module (as the start does, or as a switch of the list does)
    // and takes its controls.
    Gate load(const QString& name, bool viaSwitch = false)
    {
        if (viaSwitch)
            host.switchTo(name);
        else
            host.load(name);
        Gate gate;
        LoadedModule* module = host.langModule();
        if (!module)
            return gate;
        reinterpret_cast<BlockSetHooksFn>(module->symbol(BlockSetHooksName))(nullptr, &atUnload);
        gate.hold = reinterpret_cast<BlockHoldFn>(module->symbol(BlockHoldName));
        gate.calls = reinterpret_cast<BlockCountFn>(module->symbol(BlockCallsName));
        gate.speaking = reinterpret_cast<BlockCountFn>(module->symbol(BlockSpeakingName));
        gate.saidFn = reinterpret_cast<BlockSaidFn>(module->symbol(BlockSaidName));
        return gate;
    }

    // Stops the worker for good and lets through what it still handed over.
    void settle()
    {
        QVERIFY(worker->stop(std::chrono::seconds(30)));
        QCoreApplication::processEvents();
    }
};

} // namespace

void TestSpeakWorker::init()
{
    const std::lock_guard lock(g_unloadMutex);
    g_unloads.clear();
}

void TestSpeakWorker::cleanup()
{
    // Every module went with nothing of it speaking, and none ever spoke
    // two phrases at once.
    for (const Unload& u : unloads()) {
        QCOMPARE(u.speaking, 0);
        QVERIFY(u.mostAtOnce <= 1);
    }
}

void TestSpeakWorker::requestSequences_data()
{
    // Steps: t and d ask for the time and for the date; | waits until the
    // module is inside Speak at its gate, and then for the watchdog on the
    // user-interface thread to fire ten times more; o opens the gate; c is
    // the close, waiting long enough for the phrase to end; s is the close
    // with a module that hangs: it waits 50 ms; f is the end of a process
    // that speaks once, which lets the waiting phrases be said first.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("gateMs");
    QTest::addColumn<QList<Phrase>>("phrases"); // what each request returned
    QTest::addColumn<QString>("said");          // by the module, in order
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("stopped"); // what the close returned; -1 without one

    const QStringList two{"start 1", "finish 1", "start 2", "finish 2"};
    QTest::newRow("one while idle")
        << "t" << 0 << QList<Phrase>{1} << "T" << QStringList{"start 1", "finish 1"} << -1;
    QTest::newRow("five while speaking")
        << "t|ttttto" << GateUntilOpened << QList<Phrase>{1, 2, 2, 2, 2, 2} << "TT" << two << -1;
    QTest::newRow("time and date while speaking")
        << "t|tdtdo" << GateUntilOpened << QList<Phrase>{1, 2, 3, 2, 3} << "TTD"
        << QStringList{"start 1",  "finish 1",     "start 2",
                       "finish 2", "start date 3", "finish date 3"}
        << -1;
    QTest::newRow("date first while speaking")
        << "t|dto" << GateUntilOpened << QList<Phrase>{1, 2, 3} << "TDT"
        << QStringList{"start 1",       "finish 1", "start date 2",
                       "finish date 2", "start 3",  "finish 3"}
        << -1;
    QTest::newRow("close while speaking") << "t|ttct" << 400 << QList<Phrase>{1, 2, 2, 0} << "T"
                                          << QStringList{"start 1", "finish 1"} << 1;
    QTest::newRow("finish while speaking")
        << "t|ttft" << 400 << QList<Phrase>{1, 2, 2, 0} << "TT" << two << 1;
    QTest::newRow("close with the module stuck")
        << "t|ttst" << GateUntilOpened << QList<Phrase>{1, 2, 2, 0} << "T" << QStringList{"start 1"}
        << 0;
}

void TestSpeakWorker::requestSequences()
{
    QFETCH(QString, steps);
    QFETCH(int, gateMs);
    QFETCH(QList<Phrase>, phrases);
    QFETCH(QString, said);
    QFETCH(QStringList, told);
    QFETCH(int, stopped);

    const bool hangs = steps.contains(QLatin1Char('s'));
    Rig rig;
    const Gate gate = rig.load(hangs ? Blok3Name : BlockName);
    QVERIFY(gate.hold);
    const QString saidBefore = gate.said();
    const int callsBefore = gate.calls();
    gate.hold(gateMs);

    QList<Phrase> got;
    int stopResult = -1;
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 't':
            got << rig.worker->request(Kind::Time);
            break;
        case 'd':
            got << rig.worker->request(Kind::Date);
            break;
        case '|': {
            QTRY_COMPARE(gate.speaking(), 1);
            const int barks = rig.barks;
            QTRY_VERIFY(rig.barks >= barks + 10);
            QCOMPARE(gate.speaking(), 1);
            break;
        }
        case 'o':
            // Every request so far was answered while the module was held.
            QCOMPARE(gate.calls() - callsBefore, 1);
            gate.hold(0);
            break;
        case 'c':
            stopResult = rig.worker->stop(std::chrono::seconds(30));
            QCOMPARE(gate.speaking(), 0);
            break;
        case 'f':
            stopResult = rig.worker->finish(std::chrono::seconds(30));
            QCOMPARE(gate.speaking(), 0);
            break;
        case 's':
            stopResult = rig.worker->stop(std::chrono::milliseconds(50));
            QVERIFY(rig.worker->abandoned());
            // Left inside Speak, which holds its module: unloading the
            // host's copy must not unload it.
            QCOMPARE(gate.speaking(), 1);
            rig.host.unload();
            QVERIFY(unloads().empty());
            break;
        default:
            QFAIL("unknown step");
        }
    }
    QCOMPARE(got, phrases);
    QCOMPARE(stopResult, stopped);

    gate.hold(0);
    QTRY_COMPARE(gate.said().mid(saidBefore.size()), said);
    QTRY_VERIFY(rig.worker->idle());
    if (stopResult != 0) {
        rig.settle();
    } else {
        // The thread that was left comes back and ends; it tells nothing,
        // and its module stays loaded.
        QTRY_COMPARE(gate.speaking(), 0);
        QCoreApplication::processEvents();
        QVERIFY(unloads().empty());
    }
    QCOMPARE(gate.said().mid(saidBefore.size()), said);
    QCOMPARE(rig.told, told);
    QVERIFY(rig.toldOnUi);
    QVERIFY(rig.messages.all().isEmpty());
}

void TestSpeakWorker::languageSwitchKeepsTheModuleOfAPhrase()
{
    Rig rig;
    const Gate block = rig.load(BlockName);
    QVERIFY(block.hold);
    block.hold(GateUntilOpened);
    QCOMPARE(rig.worker->request(Kind::Time), Phrase(1));
    QTRY_COMPARE(block.speaking(), 1);
    QCOMPARE(rig.worker->request(Kind::Time), Phrase(2));

    // The switch returns at once; the old module goes only once its phrase
    // has ended, and the waiting phrase is said by the new one.
    const Gate blok2 = rig.load(Blok2Name, true);
    QVERIFY(blok2.hold);
    QCOMPARE(block.speaking(), 1);
    QVERIFY(unloads().empty());
    blok2.hold(GateUntilOpened);
    block.hold(0);
    QTRY_COMPARE(blok2.speaking(), 1);
    QTRY_COMPARE(unloads().size(), size_t(1));
    QCOMPARE(unloads()[0].calls, 1);

    // A switch to a module that cannot be loaded while a phrase waits: its
    // turn finds nothing to speak with.
    QCOMPARE(rig.worker->request(Kind::Time), Phrase(3));
    rig.host.switchTo(QStringLiteral("Missing"));
    QCOMPARE(rig.messages.errors, QStringList{"Could not load Missi.DLL"});
    blok2.hold(0);
    QTRY_COMPARE(unloads().size(), size_t(2));
    rig.settle();
    QCOMPARE(rig.told, (QStringList{"start 1", "finish 1", "start 2", "finish 2", "none 3"}));
}

void TestSpeakWorker::noLanguage_data()
{
    QTest::addColumn<bool>("moduleWithoutSpeak");
    QTest::newRow("no module") << false;
    QTest::newRow("module without Speak") << true;
}

void TestSpeakWorker::noLanguage()
{
    QFETCH(bool, moduleWithoutSpeak);
    const int threadsBefore = threadCountBefore();
    FakeModuleLoader loader;
    if (moduleWithoutSpeak)
        loader.add("Silen.DLL", nullptr);
    FakeMessageBoxes messages;
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    LanguageModuleHost host(loader, messages);
    SpeakWorker worker(&bridge, host);
    QStringList told;
    QObject::connect(&worker, &SpeakWorker::noLanguage, [&](Kind kind, Phrase phrase) {
        told << QStringLiteral("%1 %2").arg(kind == Kind::Date ? "date" : "time").arg(phrase);
    });
    host.load("Silent");

    // Told at once, each time; nothing waits, and no thread is started.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(worker.request(Kind::Time), Phrase(0));
    QCOMPARE(worker.request(Kind::Date), Phrase(0));
    QCOMPARE(told, (QStringList{"time 0", "time 0", "time 0", "date 0"}));
    QCOMPARE(threadCount(), threadsBefore);
}

void TestSpeakWorker::stormOfRequestsAndSwitches()
{
    const int threadsBefore = threadCountBefore();
    constexpr int Requests = 300;
    int mostThreads = threadsBefore;
    Rig rig;
    QVERIFY(rig.load(BlockName).hold);
    Phrase last = 0;
    for (int i = 1; i <= Requests; ++i) {
        const Phrase phrase = rig.worker->request(Kind::Time);
        QVERIFY(phrase >= last && phrase > 0);
        last = phrase;
        if (i % 50 == 0)
            QCoreApplication::processEvents();
        if (i % 25 == 0)
            QVERIFY(rig.load(i % 50 == 0 ? BlockName : Blok2Name, true).hold);
        mostThreads = std::max(mostThreads, threadCount());
    }
    QTRY_VERIFY(rig.worker->idle());
    rig.settle();
    rig.host.unload();
    // One thread speaks them all, one phrase at a time; every phrase that
    // started ended, and none came twice.
    QVERIFY(mostThreads <= threadsBefore + 1);
    QTRY_COMPARE(threadCount(), threadsBefore);
    const qsizetype starts = rig.told.filter(QStringLiteral("start ")).size();
    QCOMPARE(rig.told.filter(QStringLiteral("finish ")).size(), starts);
    QCOMPARE(QSet<QString>(rig.told.cbegin(), rig.told.cend()).size(), rig.told.size());
    QVERIFY(starts >= 1 && Phrase(starts) <= last);
    int calls = 0;
    for (const Unload& u : unloads())
        calls += u.calls;
    QCOMPARE(calls, int(starts));
}

QTEST_GUILESS_MAIN(TestSpeakWorker)
