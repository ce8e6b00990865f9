#include "platform/UiCallBridge.h"
#include "platform/linux/EventFdWake.h"
#include "platform/linux/ThreadedSound.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {
// An inner sound whose every signal waits at a gate the test opens, as a
// wave file on a hung mount would: it records what reached it, on which
// thread, and when it was destroyed.
class GatedSound final : public Sound
{
public:
    struct Log
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
        int waiting = 0; // signals inside the gate
        // Plain strings: no data is shared with the test's copies.
        std::vector<std::string> played;
        bool onUiThread = false;
        bool destroyed = false;
        ThreadedSound::PostToUi toUi;

        void openGate()
        {
            {
                const std::lock_guard lock(mutex);
                open = true;
            }
            changed.notify_all();
        }
        // Until a signal is inside the gate.
        bool waitForSignal()
        {
            std::unique_lock lock(mutex);
            return changed.wait_for(lock, 10s, [&] { return waiting > 0; });
        }
        QStringList playedNow()
        {
            const std::lock_guard lock(mutex);
            QStringList copy;
            for (const std::string& p : played)
                copy << QString::fromStdString(p);
            return copy;
        }
        bool destroyedNow()
        {
            const std::lock_guard lock(mutex);
            return destroyed;
        }
    };

    GatedSound(std::shared_ptr<Log> log, ThreadedSound::PostToUi toUi) : m_log(std::move(log))
    {
        m_log->toUi = std::move(toUi);
    }
    ~GatedSound() override
    {
        const std::lock_guard lock(m_log->mutex);
        m_log->destroyed = true;
        m_log->changed.notify_all();
    }

    void beep() override { signal(QStringLiteral("beep")); }
    void playWave(const QString& path) override { signal(QStringLiteral("wave:") + path); }

private:
    void signal(const QString& what)
    {
        std::unique_lock lock(m_log->mutex);
        m_log->played.push_back(what.toStdString());
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            m_log->onUiThread = true;
        ++m_log->waiting;
        m_log->changed.notify_all();
        m_log->changed.wait(lock, [&] { return m_log->open; });
        --m_log->waiting;
    }

    std::shared_ptr<Log> m_log;
};

ThreadedSound::MakeInner gated(const std::shared_ptr<GatedSound::Log>& log)
{
    return [log](ThreadedSound::PostToUi toUi) {
        return std::make_unique<GatedSound>(log, std::move(toUi));
    };
}
} // namespace

class TestThreadedSound final : public QObject
{
    Q_OBJECT
private slots:
    void signalsNeverWaitAndTheNewestWins();
    void stopDropsWhatWaitsAndLetsTheCurrentFinish();
    void endsWithoutAStuckWorker();
    void uiCallsRunOnTheUiThreadWhileTheOwnerLives();
};

// The user-interface thread hands on signals while the inner sound is stuck
// in one; of those that came meanwhile only the newest is given, then the
// next signal is given at once.
void TestThreadedSound::signalsNeverWaitAndTheNewestWins()
{
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    const auto log = std::make_shared<GatedSound::Log>();
    {
        ThreadedSound sound(bridge, gated(log));
        QVERIFY(log->playedNow().isEmpty());
        sound.playWave(QStringLiteral("/mnt/hung/alarm.wav"));
        QVERIFY(log->waitForSignal());
        // Each of these returns while the first is still inside the gate.
        for (int i = 0; i < 100; ++i)
            sound.playWave(QStringLiteral("/mnt/hung/%1.wav").arg(i));
        sound.beep();
        sound.playWave(QStringLiteral("last.wav"));
        QCOMPARE(log->playedNow(), QStringList{"wave:/mnt/hung/alarm.wav"});
        log->openGate();
        QTRY_COMPARE(log->playedNow(), (QStringList{"wave:/mnt/hung/alarm.wav", "wave:last.wav"}));
        sound.beep();
        QTRY_COMPARE(log->playedNow().size(), 3);
        QCOMPARE(log->playedNow().last(), QStringLiteral("beep"));
    }
    QVERIFY(log->destroyedNow());
    QVERIFY(!log->onUiThread);
}

void TestThreadedSound::stopDropsWhatWaitsAndLetsTheCurrentFinish()
{
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    const auto log = std::make_shared<GatedSound::Log>();
    ThreadedSound sound(bridge, gated(log));
    sound.beep();
    QVERIFY(log->waitForSignal());
    sound.playWave(QStringLiteral("waiting.wav"));
    // Stuck: the wait ends empty-handed, and the signal behind it is gone.
    QVERIFY(!sound.stop(50ms));
    log->openGate();
    QVERIFY(sound.stop(10s));
    QVERIFY(log->destroyedNow());
    sound.playWave(QStringLiteral("after.wav"));
    sound.beep();
    QCOMPARE(log->playedNow(), QStringList{"beep"});
}

// Closing the program while a wave file hangs: the destructor waits its
// bound and returns, the worker keeps the inner sound and destroys it once
// its call returns, and what it then hands to the user-interface thread
// goes nowhere (the bridge is gone by then).
void TestThreadedSound::endsWithoutAStuckWorker()
{
    const auto log = std::make_shared<GatedSound::Log>();
    {
        auto bridge = std::make_unique<UiCallBridge>(std::make_unique<EventFdWake>());
        auto sound = std::make_unique<ThreadedSound>(*bridge, gated(log), 100ms);
        sound->playWave(QStringLiteral("/mnt/hung/alarm.wav"));
        QVERIFY(log->waitForSignal());
        sound->playWave(QStringLiteral("waiting.wav"));
        sound.reset();
        bridge.reset();
    }
    QVERIFY(!log->destroyedNow());
    std::atomic<bool> ran = false;
    log->toUi([&ran] { ran = true; });
    log->openGate();
    QTRY_VERIFY(log->destroyedNow());
    QTest::qWait(50);
    QVERIFY(!ran);
    QCOMPARE(log->playedNow(), QStringList{"wave:/mnt/hung/alarm.wav"});

    // Never started, or idle: nothing to wait for.
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    const auto idle = std::make_shared<GatedSound::Log>();
    idle->openGate();
    {
        ThreadedSound unused(bridge, gated(idle), 0ms);
    }
    QVERIFY(idle->destroyedNow());
    idle->destroyed = false;
    {
        ThreadedSound used(bridge, gated(idle), 10s);
        used.beep();
        QTRY_COMPARE(idle->playedNow(), QStringList{"beep"});
    }
    QVERIFY(idle->destroyedNow());
}

// The windowing system's beep, for one, is handed from the worker to the
// user-interface thread through the bridge.
void TestThreadedSound::uiCallsRunOnTheUiThreadWhileTheOwnerLives()
{
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    const auto log = std::make_shared<GatedSound::Log>();
    ThreadedSound sound(bridge, gated(log));
    QThread* ranOn = nullptr;
    std::thread worker([&] { log->toUi([&] { ranOn = QThread::currentThread(); }); });
    worker.join();
    QCOMPARE(ranOn, nullptr);
    QTRY_COMPARE(ranOn, QCoreApplication::instance()->thread());
}

QTEST_GUILESS_MAIN(TestThreadedSound)
#include "TestThreadedSound.moc"
