#include "tests/platform/TestUiCallBridge.h"

#include "platform/UiCallBridge.h"
#include "platform/linux/EventFdWake.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace {

bool onUiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

void TestUiCallBridge::runsOnUiThreadFromEventLoop()
{
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    int ran = 0; // touched on the user-interface thread only
    bool onUi = true;
    std::atomic<bool> returnedAfterRun{false};
    std::atomic<bool> errorSeen{false};
    auto worker = std::make_unique<UiCallBridge::Worker>(bridge, [&] {
        bridge.runOnUi([&] {
            onUi = onUi && onUiThread();
            ++ran;
        });
        returnedAfterRun = true;
        try {
            bridge.runOnUi([] { throw std::runtime_error("refused"); });
        } catch (const std::runtime_error&) {
            errorSeen = true;
        }
    });
    QTRY_VERIFY(returnedAfterRun && errorSeen);
    worker.reset();
    QCOMPARE(ran, 1);
    QVERIFY(onUi);
    QVERIFY(returnedAfterRun);
    QVERIFY(errorSeen);

    // On the user-interface thread itself the call runs at once.
    bridge.runOnUi([&] { ++ran; });
    QCOMPARE(ran, 2);
}

void TestUiCallBridge::waitServesOnlyHandedCalls()
{
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    QStringList log; // user-interface thread only
    bool timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });

    auto worker = std::make_unique<UiCallBridge::Worker>(bridge, [&] {
        bridge.runOnUi([&] { log << "first"; });
        bridge.postToUi([&] { log << "posted"; });
        QThread::msleep(20);
        bridge.runOnUi([&] { log << "second"; });
    });
    bridge.waitFor(*worker);
    QCOMPARE(log, (QStringList{"first", "second"}));
    QVERIFY(!timerFired);

    QTRY_VERIFY(timerFired);
    QTRY_COMPARE(log, (QStringList{"first", "second", "posted"}));
}

void TestUiCallBridge::waitForWorkerTwice()
{
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    std::atomic<int> runs{0};
    UiCallBridge::Worker worker(bridge, [&] { ++runs; });
    bridge.waitFor(worker);
    bridge.waitFor(worker); // already ended and waited for
    QCOMPARE(runs.load(), 1);
}

void TestUiCallBridge::manyRapidRequests()
{
    constexpr int Workers = 4;
    constexpr int CallsEach = 500;
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    int served = 0; // user-interface thread only
    bool allOnUi = true;

    for (int round = 0; round < 20; ++round) {
        std::vector<std::unique_ptr<UiCallBridge::Worker>> workers;
        for (int w = 0; w < Workers; ++w) {
            workers.push_back(std::make_unique<UiCallBridge::Worker>(bridge, [&] {
                for (int i = 0; i < CallsEach / 20; ++i)
                    bridge.runOnUi([&] {
                        allOnUi = allOnUi && onUiThread();
                        ++served;
                    });
            }));
        }
        // Some rounds let the event loop serve a part first.
        if (round % 2 == 1)
            QCoreApplication::processEvents();
        for (auto& w : workers)
            bridge.waitFor(*w);
    }
    QCOMPARE(served, Workers * CallsEach);
    QVERIFY(allOnUi);
    // Wake-ups posted for calls already served find nothing to do.
    QCoreApplication::processEvents();
    QCOMPARE(served, Workers * CallsEach);
}

QTEST_GUILESS_MAIN(TestUiCallBridge)
