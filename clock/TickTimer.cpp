#include "TickTimer.h"

#include <algorithm>

namespace {
// How long after the change of second the tick is aimed, so that the clock
// surely reads the new second.
constexpr int PhaseUs = 300;
} // namespace

TickTimer::TickTimer(std::function<int()> usOfSecond, QObject* parent)
    : QObject(parent), m_usOfSecond(std::move(usOfSecond))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TickTimer::fire);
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

int TickTimer::delayToNextTick(int usOfSecond)
{
    const int us = std::clamp(usOfSecond, 0, 999'999);
    // Rounded up: a timer may fire late, never early.
    return (1'000'000 + PhaseUs - us + 999) / 1000;
}

void TickTimer::arm()
{
    m_timer.start(delayToNextTick(m_usOfSecond()));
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
