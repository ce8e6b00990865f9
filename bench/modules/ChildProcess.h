#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started with posix_spawnp: stdin on /dev/null, stderr shared, stdout
// on a pipe this object reads line by line. The child is killed and reaped
// when the object goes, so no run leaves a process behind.
class ChildProcess final
{
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool start(const std::vector<std::string>& argv);

    // The next line of its output, or nothing at end of output or timeout.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);

    // Waits for the end; returns the wait status, -1 on failure.
    int wait();
    void kill();

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_pending;
};
