#pragma once

#include "platform/UiWake.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Runs calls of worker threads on the user-interface thread.
//
// Workers wake the user-interface thread through the platform's UiWake; the
// calls themselves travel only through the bridge's own mutex-guarded queues,
// so no memory passes between threads under Qt's locks.
//
// Create it on the user-interface thread; it must outlive every worker that
// uses it. A worker's runOnUi() queues the call and blocks until it has run.
// The user-interface thread runs queued calls from its event loop (any event
// loop, modal ones included) and from waitFor(), which blocks until a worker
// has ended while serving those calls and nothing else.
class UiCallBridge final : public QObject
{
public:
    // A worker thread whose end the bridge can wait for. It starts when made;
    // destroying it waits as waitFor() does.
    class Worker final
    {
    public:
        Worker(UiCallBridge& bridge, std::function<void()> body);
        ~Worker();
        Worker(const Worker&) = delete;
        Worker& operator=(const Worker&) = delete;

    private:
        friend class UiCallBridge;
        UiCallBridge& m_bridge;
        bool m_ended = false; // guarded by the bridge's mutex
        std::thread m_thread;
    };

    // wake must have been made on the user-interface thread.
    explicit UiCallBridge(std::unique_ptr<UiWake> wake, QObject* parent = nullptr);
    ~UiCallBridge() override;

    // Worker thread: runs `call` on the user-interface thread and returns once
    // it has run there; an exception it throws is thrown here. Called on the
    // user-interface thread itself, it runs `call` at once.
    void runOnUi(std::function<void()> call);

    // Any thread: hands `call` to the user-interface thread's event loop and
    // returns at once. waitFor() does not run it.
    void postToUi(std::function<void()> call);

    // User-interface thread: returns once `worker` has ended, running
    // meanwhile only the calls of runOnUi(). No timer, paint or input is
    // handled during the wait. Returns at once for a worker already waited for.
    void waitFor(Worker& worker);

private:
    struct Call
    {
        std::function<void()> run;
        std::exception_ptr error;
        bool done = false;
    };

    // User-interface thread: runs every queued call. `lock` is held on entry
    // and on return.
    void drain(std::unique_lock<std::mutex>& lock);
    // Event loop: runs the queued calls, then the posted ones.
    void onWake();

    std::unique_ptr<UiWake> m_wake;
    std::mutex m_mutex;
    std::condition_variable m_changed; // a call queued or done, or a worker ended
    std::deque<std::shared_ptr<Call>> m_queue;
    std::deque<std::function<void()>> m_posted;
};
