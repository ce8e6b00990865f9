#pragma once

#include "platform/TickSource.h"

#include <QList>

// A tick source that wakes only when the test says so, and keeps every delay
// it was started with.
class FakeTickSource final : public TickSource
{
public:
    void start(std::chrono::microseconds delay) override
    {
        delays << delay.count();
        armed = true;
    }
    void stop() override { armed = false; }
    void fire()
    {
        armed = false;
        wake();
    }

    QList<long long> delays;
    bool armed = false;
};
