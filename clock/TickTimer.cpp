#include "TickTimer.h"

namespace {
// How long after the change of second a phased tick falls; enough to be sure
// the clock reads the new second.
constexpr int PhaseMs = 1;
constexpr int DefaultInterval = 100;
} // namespace

TickTimer::TickTimer(std::function<int()> msOfSecond, QObject* parent)
    : QObject(parent), m_msOfSecond(std::move(msOfSecond))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TickTimer::fire);
}

int TickTimer::effectiveInterval() const
{
    return m_interval > 0 ? m_interval : DefaultInterval;
}

void TickTimer::setInterval(int ms)
{
    m_interval = ms;
    if (m_enabled)
        arm();
}

void TickTimer::setEnabled(bool on)
{
    m_enabled = on;
    if (on)
        arm();
    else
        m_timer.stop();
}

int TickTimer::delayToNextTick(int msOfSecond, int interval)
{
    if (interval <= 0)
        interval = DefaultInterval;
    // Ticks of this second fall at PhaseMs, PhaseMs + interval, ...; the next
    // second starts the series again.
    int next = PhaseMs;
    while (next <= msOfSecond)
        next += interval;
    if (next >= 1000 + PhaseMs)
        next = 1000 + PhaseMs;
    return next - msOfSecond;
}

void TickTimer::arm()
{
    m_timer.start(delayToNextTick(m_msOfSecond(), effectiveInterval()));
}

void TickTimer::fire()
{
    if (!m_enabled)
        return;
    // Armed before the tick runs: a tick that opens a modal dialog keeps the
    // clock going through the dialog's own loop. A single-shot timer that
    // comes due while a tick is busy fires once, so ticks never queue up.
    arm();
    emit timeout();
}
