#pragma once

#include "platform/UiWake.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// Hands calls of worker threads to the user-interface thread, which runs
// them from its event loop (any event loop, modal ones included). Nothing
// waits for a call: a worker hands it over and goes on, and the
// user-interface thread never waits for a worker.
//
// Workers wake the user-interface thread through the platform's UiWake; the
// calls themselves travel only through the bridge's own mutex-guarded queue.
// A queued signal between threads would pass them under Qt's own locks,
// which ThreadSanitizer cannot see (the library is not built with it), so
// every such hand-over would be reported as a race.
//
// Create it on the user-interface thread; it must outlive every worker that
// uses it.
class UiCallBridge final : public QObject
{
public:
    // wake must have been made on the user-interface thread.
    explicit UiCallBridge(std::unique_ptr<UiWake> wake, QObject* parent = nullptr);
    // Calls not yet run are dropped, on the user-interface thread.
    ~UiCallBridge() override;

    // Any thread: hands `call` to the user-interface thread's event loop and
    // returns at once. Calls run in the order they were handed over.
    void postToUi(std::function<void()> call);

private:
    // Event loop: runs the calls handed over so far.
    void onWake();

    std::unique_ptr<UiWake> m_wake;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_posted;
};
