#include "platform/linux/TimerFdTickSource.h"

#include "platform/QtTickSource.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

TimerFdTickSource::TimerFdTickSource()
    : m_fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_fd < 0) {
        m_fallback = std::make_unique<QtTickSource>();
        m_fallback->setOnWake([this] { wake(); });
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { expired(); });
}

TimerFdTickSource::~TimerFdTickSource()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void TimerFdTickSource::start(std::chrono::microseconds delay)
{
    if (m_fallback) {
        m_fallback->start(delay);
        return;
    }
    // A zero expiry would disarm the timer: the shortest wait is 1 us.
    const long long us = delay.count() > 0 ? delay.count() : 1;
    itimerspec due{};
    due.it_value.tv_sec = static_cast<time_t>(us / 1'000'000);
    due.it_value.tv_nsec = static_cast<long>(us % 1'000'000) * 1000;
    timerfd_settime(m_fd, 0, &due, nullptr);
}

void TimerFdTickSource::stop()
{
    if (m_fallback) {
        m_fallback->stop();
        return;
    }
    const itimerspec off{};
    timerfd_settime(m_fd, 0, &off, nullptr);
}

void TimerFdTickSource::expired()
{
    std::uint64_t count = 0;
    // Nothing to read means a start or stop came between expiry and here.
    if (::read(m_fd, &count, sizeof count) != sizeof count || count == 0)
        return;
    wake();
}
