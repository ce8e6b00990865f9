// Times sound reaching a PulseAudio source.
// Usage: bench_first_sound SOURCE [--sleeping SINK]
//
// Records SOURCE (a sink's monitor) in 5 ms blocks for the whole run. Each
// line read from stdin is a shell command: it is started, and the program
// prints, in milliseconds from just before the start, when the first sample
// louder than 1% of full scale arrived and how long the sound lasted until
// 400 ms of quiet. A sample's time is its block's arrival less the samples
// after it in the block. Prints "first_ms -1" when nothing was heard in 8 s.
//
// With --sleeping, SOURCE is the monitor of SINK, a sink the server suspends
// when idle: the recording does not keep it awake, and each command starts
// only once SINK is suspended, so what is timed includes its wake-up. The
// module benchmark's recorder does this (its threshold, -54 dBFS, is lower).

#include "bench/modules/MonitorRecorder.h"
#include "bench/modules/MonotonicClock.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Rate = 16000;
constexpr int BlockSamples = Rate / 200; // 5 ms
constexpr int Threshold = 328;           // 1% of full scale
constexpr auto Quiet = std::chrono::milliseconds(400);
constexpr auto NothingHeard = std::chrono::seconds(8);

struct Watch
{
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = false;
    bool heard = false;
    bool ended = false;
    Clock::time_point start;
    Clock::time_point first;
    Clock::time_point lastLoud;
};

void record(pa_simple* stream, Watch& watch)
{
    std::int16_t block[BlockSamples];
    for (;;) {
        int error = 0;
        if (pa_simple_read(stream, block, sizeof block, &error) < 0) {
            std::fprintf(stderr, "record: %s\n", pa_strerror(error));
            std::exit(1);
        }
        const Clock::time_point arrived = Clock::now();
        std::lock_guard lock(watch.mutex);
        if (!watch.armed || watch.ended)
            continue;
        for (int i = 0; i < BlockSamples; ++i) {
            if (std::abs(static_cast<int>(block[i])) <= Threshold)
                continue;
            const auto at =
                arrived - std::chrono::microseconds((BlockSamples - i) * 1'000'000LL / Rate);
            if (at < watch.start)
                continue;
            if (!watch.heard) {
                watch.heard = true;
                watch.first = at;
            }
            watch.lastLoud = at;
        }
        if (watch.heard && arrived - watch.lastLoud > Quiet) {
            watch.ended = true;
            watch.changed.notify_all();
        }
    }
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

pid_t startCommand(const std::string& line)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string command = "exec " + line;
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

int timeOnSleepingSink(const std::string& source, const std::string& sink)
{
    MonitorRecorder recorder;
    std::string error;
    if (!recorder.start(source, error, true)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        if (!recorder.waitForSuspended(sink, std::chrono::seconds(10))) {
            std::fprintf(stderr, "%s was not suspended within 10 s\n", sink.c_str());
            return 1;
        }
        recorder.arm();
        const std::int64_t start = monotonicNs();
        const pid_t pid = startCommand(line);
        const std::int64_t first = recorder.waitForSound(NothingHeard);
        if (first != 0) {
            recorder.waitForSilence(Quiet, 2 * NothingHeard);
            std::printf("first_ms %.1f sound_ms %.1f\n", static_cast<double>(first - start) / 1e6,
                        static_cast<double>(recorder.lastLoud() - first) / 1e6);
        } else {
            std::printf("first_ms -1 sound_ms 0\n");
        }
        std::fflush(stdout);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[2]) == "--sleeping")
        return timeOnSleepingSink(argv[1], argv[3]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SOURCE [--sleeping SINK]\n", argv[0]);
        return 2;
    }
    const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, Rate, 1};
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.fragsize = sizeof(std::int16_t) * BlockSamples;
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "bench_first_sound", PA_STREAM_RECORD, argv[1],
                                      "first sound", &sampleFormat, nullptr, &attributes, &error);
    if (!stream) {
        std::fprintf(stderr, "cannot record %s: %s\n", argv[1], pa_strerror(error));
        return 1;
    }
    Watch watch;
    std::thread recorder(record, stream, std::ref(watch));
    recorder.detach();

    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        {
            std::lock_guard lock(watch.mutex);
            watch.armed = true;
            watch.heard = watch.ended = false;
            watch.start = Clock::now();
        }
        const pid_t pid = startCommand(line);
        std::unique_lock lock(watch.mutex);
        const bool ended = watch.changed.wait_for(lock, NothingHeard, [&] {
            return watch.ended || (!watch.heard && Clock::now() - watch.start > NothingHeard);
        });
        if (!ended && watch.heard) // still sounding: give it the same time again
            watch.changed.wait_for(lock, NothingHeard, [&] { return watch.ended; });
        watch.armed = false;
        if (watch.heard)
            std::printf("first_ms %.1f sound_ms %.1f\n", msBetween(watch.start, watch.first),
                        msBetween(watch.first, watch.lastLoud));
        else
            std::printf("first_ms -1 sound_ms 0\n");
        std::fflush(stdout);
        lock.unlock();
        int status = 0;
        waitpid(pid, &status, 0);
    }
    std::_Exit(0); // the recorder thread is still blocked in its read
}
