#include "platform/linux/TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_fds[2] = {-1, -1};

void onSignal(int signo)
{
    const char c = static_cast<char>(signo);
    // Only async-signal-safe work here.
    [[maybe_unused]] ssize_t n = ::write(g_fds[0], &c, 1);
}
} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignalFn, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignalFn))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0)
        return;
    ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(g_fds[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    // Ctrl+C in a terminal is a request to end like any other; SIGQUIT
    // stays the quick way out.
    for (const int signo : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signo, &sa, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (const int signo : {SIGTERM, SIGHUP, SIGINT})
        ::signal(signo, SIG_DFL);
    if (g_fds[0] >= 0) {
        ::close(g_fds[0]);
        ::close(g_fds[1]);
        g_fds[0] = g_fds[1] = -1;
    }
}

void TerminationSignals::readSignal()
{
    char c;
    while (::read(g_fds[1], &c, 1) == 1) {
    }
    if (m_onSignal)
        m_onSignal();
}
