#include "bench/modules/ChildProcess.h"

#include "bench/modules/MonotonicClock.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildProcess::~ChildProcess()
{
    kill();
    if (m_output >= 0)
        close(m_output);
}

bool ChildProcess::start(const std::vector<std::string>& argv)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);

    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const int failed = posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (failed != 0) {
        m_pid = -1;
        close(pipeFds[0]);
        return false;
    }
    m_output = pipeFds[0];
    return true;
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout)
{
    const std::int64_t deadline = monotonicNs() + timeout.count() * 1000000;
    while (true) {
        const std::size_t newline = m_pending.find('\n');
        if (newline != std::string::npos) {
            std::string line = m_pending.substr(0, newline);
            m_pending.erase(0, newline + 1);
            return line;
        }
        if (m_output < 0)
            return std::nullopt;
        const std::int64_t left = deadline - monotonicNs();
        if (left <= 0)
            return std::nullopt;
        pollfd wanted{m_output, POLLIN, 0};
        const int ready = poll(&wanted, 1, static_cast<int>(left / 1000000) + 1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char buffer[512];
        const ssize_t n = read(m_output, buffer, sizeof buffer);
        if (n <= 0) {
            close(m_output);
            m_output = -1;
            continue;
        }
        m_pending.append(buffer, static_cast<std::size_t>(n));
    }
}

int ChildProcess::wait()
{
    if (m_pid < 0)
        return -1;
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0) {
        if (errno != EINTR) {
            status = -1;
            break;
        }
    }
    m_pid = -1;
    return status;
}

void ChildProcess::kill()
{
    if (m_pid < 0)
        return;
    ::kill(m_pid, SIGKILL);
    wait();
}
