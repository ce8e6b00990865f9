#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// Records a sound server source (a sink's monitor) with a short fragment
// size on a thread of its own, and notes on the CLOCK_MONOTONIC time line
// when the first sample above a small threshold arrives after arm().
//
// Each sample's time is the arrival of its fragment, moved back by the
// samples that follow it in the fragment; what the server buffers before
// the monitor sees a sample is part of the figure, as it is for every
// client measured this way.
class MonitorRecorder final
{
public:
    MonitorRecorder();
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Connects to the default server (PULSE_SERVER) and records `source`.
    // With `letSinkSleep` the recording does not keep the sink awake: an
    // idle sink is suspended as if nobody listened, and samples arrive only
    // once something plays on it.
    bool start(const std::string& source, std::string& error, bool letSinkSleep = false);

    // Whether the sink `name` is suspended now; false when unknown.
    bool sinkSuspended(const std::string& name);
    // Waits until the sink `name` is suspended.
    bool waitForSuspended(const std::string& name, std::chrono::milliseconds timeout);

    static constexpr int SampleRate = 44100;
    static constexpr int FragmentMs = 5;
    static constexpr int Threshold = 64; // of 32767, about -54 dBFS

    // Waits until samples flow and none was loud for `quiet`.
    bool waitForSilence(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
    // Forgets the last hit: the next loud sample is the one reported.
    void arm();
    // Time of the first loud sample since arm(), or 0 after `timeout`.
    std::int64_t waitForSound(std::chrono::milliseconds timeout);
    // Time of the first sample of any loudness since arm(), or 0: on a sink
    // that was asleep, the moment it woke up and played.
    std::int64_t firstData() const { return m_firstData.load(); }
    // Time of the last loud sample heard.
    std::int64_t lastLoud() const { return m_lastLoud.load(); }

    // Keeps every sample recorded from now on, until takeCapture().
    void startCapture();
    // The samples kept since startCapture(); keeps no more.
    std::vector<std::int16_t> takeCapture();

private:
    void onRead();

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    std::atomic<bool> m_armed{false};
    std::atomic<std::int64_t> m_hit{0};
    std::atomic<std::int64_t> m_firstData{0};
    std::atomic<std::int64_t> m_lastLoud{0};
    std::atomic<std::int64_t> m_lastData{0};
    std::mutex m_captureMutex;
    bool m_capturing = false; // guarded by m_captureMutex
    std::vector<std::int16_t> m_captured;
};
