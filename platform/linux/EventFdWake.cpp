#include "platform/linux/EventFdWake.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include <sys/eventfd.h>
#include <unistd.h>

EventFdWake::EventFdWake(QObject* parent) : UiWake(parent)
{
    m_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_fd < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &EventFdWake::onReadable);
}

EventFdWake::~EventFdWake()
{
    m_notifier.reset();
    ::close(m_fd);
}

void EventFdWake::wake()
{
    // A full counter already means "wake up": nothing is lost by ignoring it.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_fd, &one, sizeof one);
}

void EventFdWake::onReadable()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = ::read(m_fd, &count, sizeof count);
    emit woken();
}
