#include "clock/TickTimer.h"

#include "platform/QtTickSource.h"
#include "platform/TickSource.h"

#include <algorithm>

namespace {
// How long after the change of second the tick is aimed, so that the clock
// surely reads the new second. A source that wakes late adds its own delay.
constexpr int PhaseUs = 100;
} // namespace

TickTimer::TickTimer(std::function<ClockSample()> read, std::unique_ptr<TickSource> source,
                     QObject* parent)
    : QObject(parent), m_read(std::move(read)), m_source(std::move(source))
{
    if (!m_source)
        m_source = std::make_unique<QtTickSource>();
    m_source->setOnWake([this] { fire(); });
}

TickTimer::~TickTimer() = default;

void TickTimer::setInterval(int ms)
{
    m_interval = ms;
    if (m_enabled)
        arm(m_read().usOfSecond);
}

void TickTimer::setEnabled(bool on)
{
    m_enabled = on;
    if (on)
        arm(m_read().usOfSecond);
    else
        m_source->stop();
}

std::chrono::microseconds TickTimer::delayToNextTick(int usOfSecond)
{
    const int us = std::clamp(usOfSecond, 0, 999'999);
    return std::chrono::microseconds(1'000'000 + PhaseUs - us);
}

void TickTimer::arm(int usOfSecond)
{
    m_source->start(delayToNextTick(usOfSecond));
}

void TickTimer::fire()
{
    if (!m_enabled)
        return;
    // Armed before the tick runs: a tick that opens a modal dialog keeps the
    // clock going through the dialog's own loop. A source that comes due
    // while a tick is busy wakes once, so ticks never queue up.
    const ClockSample now = m_read();
    arm(now.usOfSecond);
    emit timeout(now.local);
}
