#pragma once

#include "platform/TickSource.h"

#include <QTimer>

// The toolkit's own timer: whole milliseconds, the delay rounded up so that it
// never wakes early.
class QtTickSource final : public TickSource
{
public:
    QtTickSource();
    void start(std::chrono::microseconds delay) override;
    void stop() override;

private:
    QTimer m_timer;
};
