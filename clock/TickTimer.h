#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// The clock's periodic tick. Ticks come every interval milliseconds on the
// thread that owns the timer, but are phased so that one always falls just
// after each change of second: the display then follows the real clock
// within a few milliseconds instead of up to a whole interval late.
// Ticks never pile up: the next one is armed only after the last has run.
class TickTimer final : public QObject
{
    Q_OBJECT
public:
    // msOfSecond returns the milliseconds past the current second (0-999).
    explicit TickTimer(std::function<int()> msOfSecond, QObject* parent = nullptr);

    // Takes effect at once, also while running. Zero or less runs at the
    // default 100 ms: such a stored value would otherwise stop the clock.
    void setInterval(int ms);
    int interval() const { return m_interval; }
    int effectiveInterval() const;
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // Milliseconds from msOfSecond to the next tick for the given interval.
    static int delayToNextTick(int msOfSecond, int interval);

signals:
    void timeout();

private:
    void arm();
    void fire();

    std::function<int()> m_msOfSecond;
    QTimer m_timer;
    int m_interval = 100;
    bool m_enabled = false;
};
