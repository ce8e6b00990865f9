// The runtime against a private sound server of its own: silence before the
// phrase only for a suspended sink, and a Speak that returns when the server
// stops answering or dies in the middle of a phrase.
#include "modules/runtime/PulsePlayer.h"
#include "platform/linux/DlModuleLoader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cmath>
#include <csignal>
#include <future>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int Rate = 22050;

std::vector<std::int16_t> tone(int ms)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(Rate * ms / 1000));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(0.06 * double(i)));
    return samples;
}

} // namespace

class TestSoundServerFaults final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void silenceOnlyBeforeSuspendedSink_data();
    void silenceOnlyBeforeSuspendedSink();
    void speakReturnsWhenServerFails_data();
    void speakReturnsWhenServerFails();

private:
    bool pactl(const QStringList& arguments);
    bool sinkSuspended(const QByteArray& sink);

    QTemporaryDir m_dir;
    QProcess m_server;
};

void TestSoundServerFaults::initTestCase()
{
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
        QStandardPaths::findExecutable("pactl").isEmpty())
        QSKIP("pulseaudio and pactl are needed");
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath("runtime"));
    QFile::setPermissions(m_dir.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath("runtime")));
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + m_dir.filePath("runtime/pulse/native")));
}

// A fresh server for every test function and row, so that one that was
// stopped or killed leaves nothing behind.
void TestSoundServerFaults::init()
{
    m_server.setProgram("pulseaudio");
    // An awake null sink, kept running by a recorder of its monitor, and
    // one that is suspended after a second without streams.
    m_server.setArguments(
        {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
         "--log-target=stderr", "--log-level=error", "-L",
         "module-native-protocol-unix auth-anonymous=1", "-L", "module-null-sink sink_name=awake",
         "-L", "module-null-sink sink_name=sleepy", "-L", "module-suspend-on-idle timeout=1"});
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start();
    QVERIFY(m_server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(pactl({"info"}), 10000);
}

void TestSoundServerFaults::cleanup()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_server.processId()), SIGCONT);
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

bool TestSoundServerFaults::pactl(const QStringList& arguments)
{
    QProcess process;
    process.start("pactl", arguments);
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool TestSoundServerFaults::sinkSuspended(const QByteArray& sink)
{
    qputenv("PULSE_SINK", sink);
    PulsePlayer probe;
    return probe.connect(1s) && probe.askSink(Clock::now() + 1s) && probe.sinkWasSuspended();
}

void TestSoundServerFaults::silenceOnlyBeforeSuspendedSink_data()
{
    QTest::addColumn<QByteArray>("sink");
    QTest::addColumn<bool>("suspended");
    QTest::newRow("running sink") << QByteArray("awake") << false;
    QTest::newRow("suspended sink") << QByteArray("sleepy") << true;
}

// The samples the stream got: the phrase alone on a running sink, the
// phrase after the silence on a suspended one.
void TestSoundServerFaults::silenceOnlyBeforeSuspendedSink()
{
    QFETCH(QByteArray, sink);
    QFETCH(bool, suspended);
    // A recorder keeps the awake sink running, as a listening program would.
    QProcess keeper;
    keeper.start("parec", {"--latency-msec=10", "-d", "awake.monitor"});
    QVERIFY(keeper.waitForStarted());
    keeper.closeReadChannel(QProcess::StandardOutput);
    QTRY_VERIFY_WITH_TIMEOUT(sinkSuspended(sink) == suspended, 10000);

    const std::vector<std::int16_t> phrase = tone(300);
    constexpr auto leadIn = 40ms;
    PulsePlayer player;
    QVERIFY(player.connect(1s));
    QVERIFY(player.askSink(Clock::now() + 1s));
    QCOMPARE(player.sinkWasSuspended(), suspended);
    QVERIFY(player.open(Rate, leadIn));
    QVERIFY(player.write(phrase.data(), phrase.size()));
    QVERIFY(player.finish(Clock::now() + 5s));
    const std::size_t silence = suspended ? Rate * leadIn.count() / 1000 : 0;
    QCOMPARE(player.queued(), phrase.size() + silence);
    keeper.kill();
    keeper.waitForFinished();
}

void TestSoundServerFaults::speakReturnsWhenServerFails_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("server stops answering") << int(SIGSTOP);
    QTest::newRow("server killed") << int(SIGKILL);
}

// A Speak that is playing when the server stops answering or dies comes
// back, and the module can be unloaded and used again.
void TestSoundServerFaults::speakReturnsWhenServerFails()
{
    QFETCH(int, signal);
    qputenv("PULSE_SINK", "awake");
    DlModuleLoader loader({QStringLiteral(POLYHORA_MODULE_DIR)});
    auto module = loader.load("Engli.DLL");
    QVERIFY(module);
    const auto speak = reinterpret_cast<SpeakProc>(module->symbol("Speak"));
    QVERIFY(speak);
    std::packaged_task<void()> task(speak);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    // In the middle of the phrase: every English one lasts over 0.7 s.
    std::this_thread::sleep_for(500ms);
    ::kill(pid_t(m_server.processId()), signal);
    // Bounded by the call's own limits: the phrase's length plus its slack.
    const bool returned = done.wait_for(20s) == std::future_status::ready;
    if (!returned)
        worker.detach();
    else
        worker.join();
    QVERIFY2(returned, "Speak did not return");
    module.reset();
    module = loader.load("Engli.DLL");
    QVERIFY(module);
}

QTEST_GUILESS_MAIN(TestSoundServerFaults)
#include "TestSoundServerFaults.moc"
