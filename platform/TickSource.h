#pragma once

#include <chrono>
#include <functional>

// Wakes the clock once, a given time from now, on the user-interface thread.
// A new start replaces the one before; stop cancels it.
class TickSource
{
public:
    virtual ~TickSource() = default;
    virtual void start(std::chrono::microseconds delay) = 0;
    virtual void stop() = 0;

    void setOnWake(std::function<void()> onWake) { m_onWake = std::move(onWake); }

protected:
    void wake()
    {
        if (m_onWake)
            m_onWake();
    }

private:
    std::function<void()> m_onWake;
};
