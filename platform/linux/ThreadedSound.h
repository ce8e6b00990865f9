#pragma once

#include "platform/Sound.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class UiCallBridge;

// Gives another Sound's signals on a thread of its own. Opening a wave file
// can wait without end (a network mount that hangs, a disk that spins up);
// on this thread that stops no clock. Signals that come while one is still
// being given are not queued up: only the newest follows it.
//
// Create and use it on the user-interface thread. The inner sound is made
// there and then used and destroyed only on the worker thread; what it needs
// done on the user-interface thread it hands to the PostToUi it was made
// with (the windowing system's beep, for one).
class ThreadedSound final : public Sound
{
public:
    // Any thread: runs a call on the user-interface thread soon and returns
    // at once. Once the ThreadedSound has gone it does nothing.
    using PostToUi = std::function<void(std::function<void()>)>;
    using MakeInner = std::function<std::unique_ptr<Sound>(PostToUi)>;

    // `bridge` must outlive this object; a worker left behind by the
    // destructor no longer reaches it.
    ThreadedSound(UiCallBridge& bridge, const MakeInner& makeInner,
                  std::chrono::milliseconds endWait = std::chrono::seconds(1));
    ~ThreadedSound() override;
    ThreadedSound(const ThreadedSound&) = delete;
    ThreadedSound& operator=(const ThreadedSound&) = delete;

    void beep() override;
    void playWave(const QString& path) override;

    // Drops the signal that waits, lets the one being given finish, and waits
    // up to `wait` for the worker to end; true when it has. Signals after it
    // are dropped.
    bool stop(std::chrono::milliseconds wait);

private:
    struct State;

    void request(bool beep, const QString& path);

    std::shared_ptr<State> m_state;
    std::unique_ptr<Sound> m_inner; // until the worker takes it
    std::thread m_thread;
    std::chrono::milliseconds m_endWait;
};
