#include "tests/speech/TestSpeakWorker.h"

#include "platform/UiCallBridge.h"
#include "platform/linux/DlModuleLoader.h"
#include "platform/linux/EventFdWake.h"
#include "speech/LanguageModuleHost.h"
#include "speech/SpeakStarter.h"
#include "tests/doubles/FakeMessageBoxes.h"
#include "tests/doubles/FakeModuleLoader.h"
#include "tests/speech/BlockModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <memory>
#include <mutex>

namespace {

// The main window's two controls, as the starter's signals switch them; it
// also logs what Speak saw.
class RecordingControls final
{
public:
    void watch(SpeakStarter& starter)
    {
        QObject::connect(&starter, &SpeakStarter::announcementStarting,
                         [this] { setAnnounceButtonEnabled(false); });
        QObject::connect(&starter, &SpeakStarter::announcementStarted,
                         [this] { setAnnounceButtonEnabled(true); });
        QObject::connect(&starter, &SpeakStarter::speakingStarted, [this] {
            setLangComboEnabled(false);
            setAnnounceButtonEnabled(false);
        });
        QObject::connect(&starter, &SpeakStarter::speakingFinished, [this] {
            setLangComboEnabled(true);
            setAnnounceButtonEnabled(true);
        });
    }
    void setLangComboEnabled(bool enabled) { set("combo", m_combo, enabled); }
    void setAnnounceButtonEnabled(bool enabled) { set("button", m_button, enabled); }

    // Called by the module's Speak, on the worker thread.
    void speaking()
    {
        const std::lock_guard lock(m_mutex);
        m_log << QStringLiteral("speak combo %1 button %2").arg(m_combo).arg(m_button);
    }
    QStringList log() const
    {
        const std::lock_guard lock(m_mutex);
        return m_log;
    }
    void clearLog()
    {
        const std::lock_guard lock(m_mutex);
        m_log.clear();
    }
    bool bothEnabled() const
    {
        const std::lock_guard lock(m_mutex);
        return m_combo && m_button;
    }
    bool offUiThread() const
    {
        const std::lock_guard lock(m_mutex);
        return m_offUiThread;
    }

private:
    void set(const char* what, bool& state, bool enabled)
    {
        const std::lock_guard lock(m_mutex);
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            m_offUiThread = true;
        state = enabled;
        m_log << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(enabled);
    }

    mutable std::mutex m_mutex;
    QStringList m_log;
    bool m_combo = true;
    bool m_button = true;
    bool m_offUiThread = false;
};

struct Unload
{
    int speaking;
    int calls;
    int mostAtOnce;
};

// The modules' hooks are plain functions; they reach the test through these.
RecordingControls* g_controls = nullptr;
std::mutex g_unloadMutex;
std::vector<Unload> g_unloads;

void atSpeak()
{
    if (g_controls)
        g_controls->speaking();
}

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

template <typename Fn> Fn exported(LanguageModuleHost& host, const char* name)
{
    LoadedModule* module = host.langModule();
    return module ? reinterpret_cast<Fn>(module->symbol(name)) : nullptr;
}

// How long a held Speak lasts when the test's own thread is blocked in a
// wait and cannot release it.
constexpr int HoldWhileBlockedMs = 150;
// A hold that only the test ends.
constexpr int HoldUntilReleasedMs = 60'000;

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

const QString BlockName = QStringLiteral("Block  (test)       ");
const QString Blok2Name = QStringLiteral("Blok2  (test)       ");

// Everything the main window would hold, with the real loader and modules.
struct Rig
{
    DlModuleLoader loader{QStringList{QStringLiteral(SPEECH_TEST_MODULE_DIR)}};
    FakeMessageBoxes messages;
    RecordingControls controls;
    UiCallBridge bridge{std::make_unique<EventFdWake>()};
    LanguageModuleHost host{loader, messages};
    SpeakStarter starter{bridge, host, messages};

    Rig()
    {
        g_controls = &controls;
        controls.watch(starter);
    }
    ~Rig()
    {
        starter.releaseWorker();
        host.unload();
        g_controls = nullptr;
    }

    // Loads a module and hooks it up.
    bool load(const QString& name, bool viaSwitch = false)
    {
        if (viaSwitch)
            starter.switchLanguage(name);
        else
            host.load(name);
        auto setHooks = exported<BlockSetHooksFn>(host, BlockSetHooksName);
        if (!setHooks)
            return false;
        setHooks(&atSpeak, &atUnload);
        return true;
    }
    BlockHoldFn hold() { return exported<BlockHoldFn>(host, BlockHoldName); }
    int count(const char* name) { return exported<BlockCountFn>(host, name)(); }
};

const QStringList OneAnnouncement{
    "button 0", "button 1", "combo 0", "button 0", "speak combo 0 button 0", "combo 1", "button 1"};

} // namespace

void TestSpeakWorker::init()
{
    const std::lock_guard lock(g_unloadMutex);
    g_unloads.clear();
}

void TestSpeakWorker::cleanup()
{
    // Every module must have gone with nothing of it still speaking.
    for (const Unload& u : unloads()) {
        QCOMPARE(u.speaking, 0);
        QVERIFY(u.mostAtOnce <= 1);
    }
}

void TestSpeakWorker::locksControlsExactlyWhileSpeaking()
{
    Rig rig;
    QVERIFY(rig.load(BlockName));
    QVERIFY(rig.messages.all().isEmpty());

    rig.hold()(HoldUntilReleasedMs);
    rig.starter.AnnounceButtonClick();
    QVERIFY(rig.starter.SpeakThreadMade());
    QTRY_COMPARE(rig.count(BlockSpeakingName), 1);
    QVERIFY(!rig.controls.bothEnabled());
    rig.hold()(0);

    QTRY_COMPARE(rig.controls.log().size(), OneAnnouncement.size());
    QCOMPARE(rig.controls.log(), OneAnnouncement);
    QVERIFY(!rig.controls.offUiThread());
    QCOMPARE(rig.count(BlockCallsName), 1);
    QVERIFY(rig.messages.all().isEmpty());
}

void TestSpeakWorker::secondRequestWaitsAndSpeaksAgain()
{
    Rig rig;
    QVERIFY(rig.load(BlockName));
    rig.hold()(HoldWhileBlockedMs);
    rig.starter.AnnounceButtonClick();
    QTRY_COMPARE(rig.count(BlockSpeakingName), 1);
    rig.starter.AnnounceButtonClick(); // waits for the first to end
    // During the wait only the first worker's last call ran; the second
    // worker speaks after the start has finished.
    const QStringList expected = OneAnnouncement.mid(0, 5) +
                                 QStringList{"button 0", "combo 1", "button 1", "button 1"} +
                                 OneAnnouncement.mid(2);
    QTRY_COMPARE(rig.controls.log().size(), expected.size());
    QCOMPARE(rig.controls.log(), expected);
    QCOMPARE(rig.count(BlockCallsName), 2);
    QCOMPARE(rig.count(BlockMostAtOnceName), 1);
}

void TestSpeakWorker::closeWhileSpeakingWaits()
{
    Rig rig;
    QVERIFY(rig.load(BlockName));
    rig.hold()(HoldWhileBlockedMs);
    rig.starter.AnnounceButtonClick();
    QTRY_COMPARE(rig.count(BlockSpeakingName), 1);
    rig.starter.releaseWorker();
    QVERIFY(!rig.starter.hasWorker());
    QCOMPARE(rig.count(BlockSpeakingName), 0);
    QCOMPARE(rig.count(BlockCallsName), 1);
    QVERIFY(rig.controls.bothEnabled());
    rig.host.unload();
    const auto gone = unloads();
    QCOMPARE(gone.size(), size_t(1));
    QCOMPARE(gone[0].speaking, 0);
    QCOMPARE(gone[0].calls, 1);
}

void TestSpeakWorker::languageSwitchWaitsForSpeech()
{
    Rig rig;
    QVERIFY(rig.load(BlockName));
    rig.hold()(HoldWhileBlockedMs);
    rig.starter.AnnounceButtonClick();
    QTRY_COMPARE(rig.count(BlockSpeakingName), 1);
    QVERIFY(rig.load(Blok2Name, true));
    QVERIFY(rig.controls.bothEnabled());
    QCOMPARE(unloads().size(), size_t(1));
    QCOMPARE(unloads()[0].calls, 1);

    // A switch right after the start, while the worker is still between its
    // check of the module and its Speak, waits for that Speak too.
    rig.starter.AnnounceButtonClick();
    QVERIFY(rig.load(BlockName, true));
    QCOMPARE(unloads().size(), size_t(2));
    QCOMPARE(unloads()[1].calls, 1);
    QCOMPARE(rig.count(BlockCallsName), 0);
    QVERIFY(rig.controls.bothEnabled());
    QVERIFY(rig.messages.all().isEmpty());
}

void TestSpeakWorker::manyRapidRequests()
{
    const int threadsBefore = threadCount();
    constexpr int Requests = 300;
    int calls = 0;
    {
        Rig rig;
        QVERIFY(rig.load(BlockName));
        for (int i = 1; i <= Requests; ++i) {
            rig.starter.AnnounceButtonClick();
            if (i % 50 == 0) {
                // Every now and then let the event loop serve the worker.
                QCoreApplication::processEvents();
            }
            if (i % 25 == 0)
                QVERIFY(rig.load(i % 50 == 0 ? BlockName : Blok2Name, true));
        }
        rig.starter.releaseWorker();
        calls = rig.count(BlockCallsName);
        QVERIFY(rig.controls.bothEnabled());
        QVERIFY(!rig.controls.offUiThread());
        const QStringList log = rig.controls.log();
        QCOMPARE(log.count(QStringLiteral("speak combo 0 button 0")), Requests);
        QCOMPARE(log.size(), Requests * OneAnnouncement.size());
    }
    for (const Unload& u : unloads())
        calls += u.calls;
    QCOMPARE(calls, Requests);
    // Ended threads may linger a moment before the system drops them.
    QTRY_VERIFY(threadCount() <= threadsBefore);
}

void TestSpeakWorker::noLanguageLoaded_data()
{
    QTest::addColumn<bool>("moduleWithoutSpeak");
    QTest::newRow("no module") << false;
    QTest::newRow("module without Speak") << true;
}

void TestSpeakWorker::noLanguageLoaded()
{
    QFETCH(bool, moduleWithoutSpeak);
    FakeModuleLoader loader;
    if (moduleWithoutSpeak)
        loader.add("Silen.DLL", nullptr);
    FakeMessageBoxes messages;
    RecordingControls controls;
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    LanguageModuleHost host(loader, messages);
    SpeakStarter starter(bridge, host, messages);
    controls.watch(starter);
    host.load("Silent");
    messages.clear();

    for (int i = 1; i <= 3; ++i) {
        starter.AnnounceButtonClick();
        QTRY_COMPARE(messages.noWaitErrors.size(), i);
    }
    starter.releaseWorker();
    QCoreApplication::processEvents();
    QCOMPARE(messages.noWaitErrors, QStringList(3, QStringLiteral("No language loaded")));
    QVERIFY(messages.errors.isEmpty());
    // Only the start's own disable and enable of the button; the worker
    // touched nothing.
    QStringList expected;
    for (int i = 0; i < 3; ++i)
        expected << "button 0"
                 << "button 1";
    QCOMPARE(controls.log(), expected);
}

QTEST_GUILESS_MAIN(TestSpeakWorker)
