#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// Runs calls of worker threads on the user-interface thread.
//
// Create it on the user-interface thread; it must outlive every worker that
// uses it. A worker's runOnUi() queues the call and blocks until it has run.
// The user-interface thread runs queued calls from its event loop (any event
// loop, modal ones included) and from waitFor(), which blocks until a worker
// has ended while serving those calls and nothing else.
class UiCallBridge final : public QObject
{
public:
    explicit UiCallBridge(QObject* parent = nullptr);
    ~UiCallBridge() override;

    // Worker thread: runs `call` on the user-interface thread and returns once
    // it has run there; an exception it throws is thrown here. Called on the
    // user-interface thread itself, it runs `call` at once.
    void runOnUi(std::function<void()> call);

    // Any thread: hands `call` to the user-interface thread's event loop and
    // returns at once. waitFor() does not run it.
    void postToUi(std::function<void()> call);

    // User-interface thread: returns once `worker` has ended (at once if it is
    // not running), running meanwhile only the calls of runOnUi(). No timer,
    // paint or input is handled during the wait.
    void waitFor(QThread& worker);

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
    void drainFromEventLoop();

    std::mutex m_mutex;
    std::condition_variable m_changed; // a call queued or done, or a worker ended
    std::deque<std::shared_ptr<Call>> m_queue;
};
