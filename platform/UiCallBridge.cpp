#include "platform/UiCallBridge.h"

UiCallBridge::UiCallBridge(std::unique_ptr<UiWake> wake, QObject* parent)
    : QObject(parent), m_wake(std::move(wake))
{
    connect(m_wake.get(), &UiWake::woken, this, &UiCallBridge::onWake);
}

UiCallBridge::~UiCallBridge() = default;

void UiCallBridge::onWake()
{
    // One at a time, so a call that runs an event loop of its own finds the
    // queue consistent.
    std::unique_lock lock(m_mutex);
    while (!m_posted.empty()) {
        std::function<void()> call = std::move(m_posted.front());
        m_posted.pop_front();
        lock.unlock();
        call();
        call = nullptr; // release what the call holds on this thread
        lock.lock();
    }
}

void UiCallBridge::postToUi(std::function<void()> call)
{
    {
        const std::lock_guard lock(m_mutex);
        m_posted.push_back(std::move(call));
    }
    m_wake->wake();
}
