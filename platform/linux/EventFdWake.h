#pragma once

#include "platform/UiWake.h"

#include <memory>

class QSocketNotifier;

// A wake-up through an event descriptor watched by the event loop. A write to
// the descriptor is a plain system call, so nothing passes between threads
// under the toolkit's own locks.
class EventFdWake final : public UiWake
{
public:
    explicit EventFdWake(QObject* parent = nullptr);
    ~EventFdWake() override;

    void wake() override;

private:
    void onReadable();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
