#pragma once

#include "platform/Clock.h"
#include "platform/TickSource.h"

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

// The clock's tick. Everything a tick does follows from a change of the
// second, so a tick between two changes could never change anything: the
// timer sleeps until just after the next change of second and wakes once a
// second. The display then follows the real clock within a fraction of a
// millisecond whatever the interval, and an idle clock costs one wake-up a
// second. The interval is kept as the user set it; it can only make ticks
// rarer, which a second never is. Ticks never pile up: each arms the next.
// Each tick reads the clock once: the reading it hands on also aims the next.
class TickTimer final : public QObject
{
    Q_OBJECT
public:
    // read gives the current instant; source wakes the timer (null: the
    // toolkit's timer).
    explicit TickTimer(std::function<ClockSample()> read, std::unique_ptr<TickSource> source = {},
                       QObject* parent = nullptr);
    ~TickTimer() override;

    // Takes effect at once, also while running.
    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // How long from a reading usOfSecond past its second to the tick just
    // after the next change of second.
    static std::chrono::microseconds delayToNextTick(int usOfSecond);

signals:
    // now is the reading this tick took.
    void timeout(const QDateTime& now);

private:
    void arm(int usOfSecond);
    void fire();

    std::function<ClockSample()> m_read;
    std::unique_ptr<TickSource> m_source;
    int m_interval = 100;
    bool m_enabled = false;
};
