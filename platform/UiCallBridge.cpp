#include "platform/UiCallBridge.h"

#include <QThread>

UiCallBridge::UiCallBridge(std::unique_ptr<UiWake> wake, QObject* parent)
    : QObject(parent), m_wake(std::move(wake))
{
    connect(m_wake.get(), &UiWake::woken, this, &UiCallBridge::onWake);
}

UiCallBridge::~UiCallBridge() = default;

void UiCallBridge::onWake()
{
    std::unique_lock lock(m_mutex);
    drain(lock);
    // One at a time, so a posted call that runs an event loop of its own
    // finds the queue consistent.
    while (!m_posted.empty()) {
        std::function<void()> call = std::move(m_posted.front());
        m_posted.pop_front();
        lock.unlock();
        call();
        call = nullptr;
        lock.lock();
        drain(lock);
    }
}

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
    // Wakes a waitFor() in progress, and the event loop otherwise.
    m_changed.notify_all();
    m_wake->wake();

    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return item->done; });
    if (item->error)
        std::rethrow_exception(item->error);
}

void UiCallBridge::postToUi(std::function<void()> call)
{
    {
        const std::lock_guard lock(m_mutex);
        m_posted.push_back(std::move(call));
    }
    m_wake->wake();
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

UiCallBridge::Worker::Worker(UiCallBridge& bridge, std::function<void()> body)
    : m_bridge(bridge), m_thread([this, run = std::move(body)] {
          run();
          {
              const std::lock_guard lock(m_bridge.m_mutex);
              m_ended = true;
          }
          m_bridge.m_changed.notify_all();
      })
{}

UiCallBridge::Worker::~Worker()
{
    m_bridge.waitFor(*this);
}

void UiCallBridge::waitFor(Worker& worker)
{
    if (!worker.m_thread.joinable())
        return;
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            drain(lock);
            if (worker.m_ended)
                break;
            m_changed.wait(lock, [&] { return !m_queue.empty() || worker.m_ended; });
        }
    }
    // The thread has nothing left to do but return.
    worker.m_thread.join();
}
