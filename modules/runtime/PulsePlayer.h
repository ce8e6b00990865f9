#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct pa_context;
struct pa_mainloop;
struct pa_operation;
struct pa_stream;

// Plays mono 16-bit samples on the sound server while they are still being
// made, and waits until they have been heard. Runs its own single-threaded
// main loop on the calling thread, so nothing of it is left running once the
// object is gone. Every wait has a deadline: a missing or stuck server never
// blocks the caller for long.
class PulsePlayer final
{
public:
    using Deadline = std::chrono::steady_clock::time_point;

    PulsePlayer();
    ~PulsePlayer();
    PulsePlayer(const PulsePlayer&) = delete;
    PulsePlayer& operator=(const PulsePlayer&) = delete;

    // Connects to the default server (PULSE_SERVER if set); false when none
    // answers within `timeout`.
    bool connect(std::chrono::milliseconds timeout);

    // Asks whether the sink a stream will play on is suspended, and waits
    // for the answer until `deadline`. Asked before anything of this process
    // plays, since any stream wakes the sink up.
    bool askSink(Deadline deadline);
    // The answer: true also when none came.
    bool sinkWasSuspended() const { return m_sinkSuspended; }

    // Opens the stream without waiting for it. A sink that was suspended
    // (or whose state is unknown) gets `wakeUp` of silence before the first
    // sample, so that an output that comes up late does not swallow the
    // start.
    bool open(int sampleRate, std::chrono::milliseconds wakeUp);

    // Queues samples; they go to the server at once, or as soon as the
    // stream is ready. False once the stream or the server has failed.
    bool write(const std::int16_t* samples, std::size_t count);

    // Waits until everything written has been played, or until `deadline`.
    bool finish(Deadline deadline);

    // Samples handed over or waiting, with the silence that may go first:
    // what is left to be heard at most.
    std::size_t queued() const;

private:
    struct Api;
    // Null when the library or one of its functions is missing.
    static const Api* api();

    bool runUntil(const std::function<bool()>& done, Deadline deadline);
    void dispatchPending();
    bool failed() const;
    bool flush();

    const Api* m_pa; // null without the sound server's library
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_operation* m_sinkQuery = nullptr;
    int m_rate = 0;
    std::chrono::milliseconds m_wakeUp{0};
    bool m_sinkKnown = false;
    bool m_sinkSuspended = true;         // unknown counts as asleep: better late than cut
    bool m_started = false;              // the first write went to the server
    std::vector<std::int16_t> m_pending; // made before the stream was ready
    std::size_t m_written = 0;
    bool m_drained = false;
};
