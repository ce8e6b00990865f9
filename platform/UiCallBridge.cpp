#include "UiCallBridge.h"

#include <QMetaObject>
#include <QThread>

UiCallBridge::UiCallBridge(QObject* parent) : QObject(parent) {}

UiCallBridge::~UiCallBridge() = default;

void UiCallBridge::runOnUi(std::function<void()> call)
{
    if (QThread::currentThread() == thread()) {
        call();
        return;
    }
    auto item = std::make_shared<Call>();
    item->run = std::move(call);
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(item);
    }
    // Wakes a waitFor() in progress, and the event loop otherwise. The posted
    // event carries nothing but the bridge: the call itself travels through
    // the queue under the mutex.
    m_changed.notify_all();
    QMetaObject::invokeMethod(this, &UiCallBridge::drainFromEventLoop, Qt::QueuedConnection);

    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return item->done; });
    if (item->error)
        std::rethrow_exception(item->error);
}

void UiCallBridge::postToUi(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void UiCallBridge::drain(std::unique_lock<std::mutex>& lock)
{
    while (!m_queue.empty()) {
        const std::shared_ptr<Call> item = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        try {
            item->run();
        } catch (...) {
            item->error = std::current_exception();
        }
        item->run = nullptr; // release what the call holds on this thread
        lock.lock();
        item->done = true;
        m_changed.notify_all();
    }
}

void UiCallBridge::drainFromEventLoop()
{
    std::unique_lock lock(m_mutex);
    drain(lock);
}

void UiCallBridge::waitFor(QThread& worker)
{
    if (worker.isFinished() || !worker.isRunning()) {
        worker.wait();
        return;
    }
    // `finished` is emitted on the worker thread once isFinished() holds; it
    // only wakes the loop below.
    const QMetaObject::Connection woken = connect(
        &worker, &QThread::finished, this,
        [this] {
            const std::lock_guard lock(m_mutex);
            m_changed.notify_all();
        },
        Qt::DirectConnection);
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            drain(lock);
            if (worker.isFinished())
                break;
            m_changed.wait(lock, [&] { return !m_queue.empty() || worker.isFinished(); });
        }
    }
    disconnect(woken);
    worker.wait();
}
