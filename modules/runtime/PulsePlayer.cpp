#include "PulsePlayer.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <algorithm>

PulsePlayer::PulsePlayer() : m_loop(pa_mainloop_new()) {}

PulsePlayer::~PulsePlayer()
{
    if (m_stream) {
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop)
        pa_mainloop_free(m_loop);
}

bool PulsePlayer::runUntil(const std::function<bool()>& done, Deadline deadline)
{
    using namespace std::chrono;
    while (!done()) {
        const auto left = duration_cast<microseconds>(deadline - steady_clock::now());
        if (left.count() <= 0)
            return false;
        const int timeoutUs = static_cast<int>(std::min<long long>(left.count(), 100000));
        if (pa_mainloop_prepare(m_loop, timeoutUs) < 0 || pa_mainloop_poll(m_loop) < 0 ||
            pa_mainloop_dispatch(m_loop) < 0)
            return false;
    }
    return true;
}

bool PulsePlayer::connect(std::chrono::milliseconds timeout)
{
    if (!m_loop)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Polyhora speaking clock");
    if (!m_context)
        return false;
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    bool ended = false;
    const bool answered = runUntil(
        [&] {
            const pa_context_state_t state = pa_context_get_state(m_context);
            ended = !PA_CONTEXT_IS_GOOD(state);
            return ended || state == PA_CONTEXT_READY;
        },
        deadline);
    return answered && !ended;
}

void PulsePlayer::writeSome(std::size_t writable)
{
    const std::size_t left = m_samples->size() - m_written;
    const std::size_t count = std::min(left, writable / sizeof(std::int16_t));
    if (count == 0)
        return;
    if (pa_stream_write(m_stream, m_samples->data() + m_written, count * sizeof(std::int16_t),
                        nullptr, 0, PA_SEEK_RELATIVE) == 0)
        m_written += count;
}

bool PulsePlayer::play(const std::vector<std::int16_t>& samples, int sampleRate,
                       std::chrono::milliseconds slack)
{
    using namespace std::chrono;
    if (!m_context || pa_context_get_state(m_context) != PA_CONTEXT_READY || samples.empty() ||
        sampleRate <= 0)
        return false;
    const auto length = milliseconds(1000LL * static_cast<long long>(samples.size()) / sampleRate);
    const auto deadline = steady_clock::now() + length + slack;

    const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(sampleRate), 1};
    m_stream = pa_stream_new(m_context, "Time announcement", &sampleFormat, nullptr);
    if (!m_stream)
        return false;
    m_samples = &samples;
    m_written = 0;
    pa_stream_set_write_callback(
        m_stream,
        [](pa_stream*, size_t writable, void* self) {
            static_cast<PulsePlayer*>(self)->writeSome(writable);
        },
        this);
    if (pa_stream_connect_playback(m_stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr,
                                   nullptr) < 0)
        return false;

    bool failed = false;
    const auto streamFailed = [&] {
        failed = !PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)) ||
                 !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context));
        return failed;
    };
    if (!runUntil([&] { return streamFailed() || m_written == samples.size(); }, deadline) ||
        failed)
        return false;

    m_drained = false;
    pa_operation* drain = pa_stream_drain(
        m_stream,
        [](pa_stream*, int, void* self) { static_cast<PulsePlayer*>(self)->m_drained = true; },
        this);
    if (!drain)
        return false;
    const bool drained = runUntil([&] { return streamFailed() || m_drained; }, deadline);
    if (!m_drained)
        pa_operation_cancel(drain);
    pa_operation_unref(drain);
    return drained && !failed;
}
