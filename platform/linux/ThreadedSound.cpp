#include "platform/linux/ThreadedSound.h"

#include "platform/UiCallBridge.h"

#include <condition_variable>
#include <mutex>
#include <optional>

#include <pthread.h>

struct ThreadedSound::State
{
    struct Request
    {
        bool beep = false;
        QString path;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Request> pending;
    bool stopping = false;
    bool ended = false;
    UiCallBridge* bridge = nullptr; // null once the owner has gone
};

ThreadedSound::ThreadedSound(UiCallBridge& bridge, const MakeInner& makeInner,
                             std::chrono::milliseconds endWait)
    : m_state(std::make_shared<State>()), m_endWait(endWait)
{
    m_state->bridge = &bridge;
    m_inner = makeInner([state = m_state](std::function<void()> call) {
        const std::lock_guard lock(state->mutex);
        if (state->bridge)
            state->bridge->postToUi(std::move(call));
    });
}

ThreadedSound::~ThreadedSound()
{
    const bool ended = stop(m_endWait);
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->bridge = nullptr;
    }
    // A worker still inside the inner sound keeps it and the state and
    // ends whenever the call returns; the program does not wait for it.
    if (!ended)
        m_thread.detach();
}

void ThreadedSound::beep()
{
    request(true, QString());
}

void ThreadedSound::playWave(const QString& path)
{
    request(false, path);
}

void ThreadedSound::request(bool beep, const QString& path)
{
    {
        const std::lock_guard lock(m_state->mutex);
        if (m_state->stopping)
            return;
        m_state->pending = State::Request{beep, path};
    }
    m_state->changed.notify_all();
    if (m_thread.joinable())
        return;
    // Started at the first signal: a clock whose alarm never rings has no
    // use for the thread.
    m_thread = std::thread([state = m_state, inner = std::move(m_inner)]() mutable {
        // Named, so that a look at the program's threads tells it apart.
        pthread_setname_np(pthread_self(), "polyhora-sound");
        for (;;) {
            State::Request next;
            {
                std::unique_lock lock(state->mutex);
                state->changed.wait(lock, [&] { return state->pending || state->stopping; });
                if (state->stopping)
                    break;
                next = std::move(*state->pending);
                state->pending.reset();
            }
            if (next.beep)
                inner->beep();
            else
                inner->playWave(next.path);
        }
        inner.reset();
        {
            const std::lock_guard lock(state->mutex);
            state->ended = true;
        }
        state->changed.notify_all();
    });
}

bool ThreadedSound::stop(std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_state->mutex);
    m_state->stopping = true;
    m_state->pending.reset();
    if (!m_thread.joinable())
        return true;
    lock.unlock();
    m_state->changed.notify_all();
    lock.lock();
    if (!m_state->changed.wait_for(lock, wait, [&] { return m_state->ended; }))
        return false;
    lock.unlock();
    m_thread.join();
    return true;
}
