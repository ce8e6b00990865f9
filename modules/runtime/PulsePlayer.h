#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct pa_context;
struct pa_mainloop;
struct pa_stream;

// Plays one buffer of samples on the sound server and waits until it has
// been heard. Runs its own single-threaded main loop on the calling thread,
// so nothing of it is left running once the object is gone. Every wait has a
// deadline: a missing or stuck server never blocks the caller for long.
class PulsePlayer final
{
public:
    PulsePlayer();
    ~PulsePlayer();
    PulsePlayer(const PulsePlayer&) = delete;
    PulsePlayer& operator=(const PulsePlayer&) = delete;

    // Connects to the default server (PULSE_SERVER if set); false when none
    // answers within `timeout`.
    bool connect(std::chrono::milliseconds timeout);

    // Plays mono 16-bit `samples` and returns once the server has drained
    // them, or after their length plus `slack` at the latest.
    bool play(const std::vector<std::int16_t>& samples, int sampleRate,
              std::chrono::milliseconds slack);

private:
    struct Api;
    // Null when the library or one of its functions is missing.
    static const Api* api();

    using Deadline = std::chrono::steady_clock::time_point;
    bool runUntil(const std::function<bool()>& done, Deadline deadline);
    void writeSome(std::size_t writable);

    const Api* m_pa; // null without the sound server's library
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    const std::vector<std::int16_t>* m_samples = nullptr;
    std::size_t m_written = 0; // samples handed to the server so far
    bool m_drained = false;
};
