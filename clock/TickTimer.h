#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// The clock's tick. Everything a tick does follows from a change of the
// second, so a tick between two changes could never change anything: the
// timer sleeps until just after the next change of second and wakes once a
// second. The display then follows the real clock within a millisecond or
// two whatever the interval, and an idle clock costs one wake-up a second.
// The interval is kept as the user set it; it can only make ticks rarer,
// which a second never is. Ticks never pile up: each arms the next.
class TickTimer final : public QObject
{
    Q_OBJECT
public:
    // usOfSecond returns the microseconds past the current second.
    explicit TickTimer(std::function<int()> usOfSecond, QObject* parent = nullptr);

    // Takes effect at once, also while running.
    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // Milliseconds from usOfSecond to the tick just after the next change of
    // second.
    static int delayToNextTick(int usOfSecond);

signals:
    void timeout();

private:
    void arm();
    void fire();

    std::function<int()> m_usOfSecond;
    QTimer m_timer;
    int m_interval = 100;
    bool m_enabled = false;
};
