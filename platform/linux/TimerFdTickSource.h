#pragma once

#include "platform/TickSource.h"

#include <QSocketNotifier>

#include <memory>

// A kernel timer read through the event loop: it wakes within some tens of
// microseconds of its aim, where the toolkit's timers round to the next
// millisecond. Falls back to the toolkit's timer when the kernel has none.
class TimerFdTickSource final : public TickSource
{
public:
    TimerFdTickSource();
    ~TimerFdTickSource() override;
    TimerFdTickSource(const TimerFdTickSource&) = delete;
    TimerFdTickSource& operator=(const TimerFdTickSource&) = delete;

    void start(std::chrono::microseconds delay) override;
    void stop() override;

private:
    void expired();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<TickSource> m_fallback;
};
