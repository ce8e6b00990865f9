#include "tests/platform/TestUiCallBridge.h"

#include "platform/UiCallBridge.h"
#include "platform/linux/EventFdWake.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>
#include <thread>
#include <vector>

namespace {

bool onUiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

void TestUiCallBridge::handsCallsOverInOrderWithoutWaiting()
{
    constexpr int Workers = 4;
    constexpr int CallsEach = 500;
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    // User-interface thread only.
    std::vector<int> next(Workers, 0);
    bool inOrder = true;
    bool allOnUi = true;
    int served = 0;

    std::vector<std::thread> workers;
    for (int w = 0; w < Workers; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < CallsEach; ++i)
                bridge.postToUi([&, w, i] {
                    allOnUi = allOnUi && onUiThread();
                    inOrder = inOrder && next[size_t(w)] == i;
                    next[size_t(w)] = i + 1;
                    ++served;
                });
        });
    }
    // Every worker is done before a single call has run: none of them waited.
    for (std::thread& t : workers)
        t.join();
    QCOMPARE(served, 0);

    QTRY_COMPARE(served, Workers * CallsEach);
    QVERIFY(allOnUi);
    QVERIFY(inOrder);
    // Wake-ups for calls already served find nothing to do.
    QCoreApplication::processEvents();
    QCOMPARE(served, Workers * CallsEach);
}

void TestUiCallBridge::runsFromANestedLoop()
{
    UiCallBridge bridge(std::make_unique<EventFdWake>());
    QEventLoop modal;
    bool ranInside = false;
    QTimer::singleShot(0, [&] {
        std::thread([&] {
            bridge.postToUi([&] {
                ranInside = modal.isRunning();
                modal.quit();
            });
        }).detach();
    });
    // A dialog's loop, as the alarm's alert runs one.
    QTimer::singleShot(5000, &modal, &QEventLoop::quit);
    modal.exec();
    QVERIFY(ranInside);
}

void TestUiCallBridge::dropsCallsLeftWhenItGoes()
{
    bool ran = false;
    bool releasedOnUi = false;
    {
        UiCallBridge bridge(std::make_unique<EventFdWake>());
        auto held = std::shared_ptr<int>(new int(0), [&](int* p) {
            releasedOnUi = onUiThread();
            delete p;
        });
        std::thread([&, held]() mutable { bridge.postToUi([&, held] { ran = true; }); }).join();
        held.reset();
    }
    QCoreApplication::processEvents();
    QVERIFY(!ran);
    QVERIFY(releasedOnUi);
}

QTEST_GUILESS_MAIN(TestUiCallBridge)
