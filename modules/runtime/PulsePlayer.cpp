#include "PulsePlayer.h"

#include "SharedLibrary.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <algorithm>

namespace {

// The sound server's client library is opened at the first Speak, not when
// the module loads: it brings a score of libraries (sound-file codecs among
// them) that the clock does not need until it speaks.
#define POLYHORA_PULSE_FUNCTIONS(X)                                                                \
    X(pa_mainloop_new)                                                                             \
    X(pa_mainloop_free)                                                                            \
    X(pa_mainloop_prepare)                                                                         \
    X(pa_mainloop_poll)                                                                            \
    X(pa_mainloop_dispatch)                                                                        \
    X(pa_mainloop_get_api)                                                                         \
    X(pa_context_new)                                                                              \
    X(pa_context_connect)                                                                          \
    X(pa_context_get_state)                                                                        \
    X(pa_context_disconnect)                                                                       \
    X(pa_context_unref)                                                                            \
    X(pa_stream_new)                                                                               \
    X(pa_stream_set_write_callback)                                                                \
    X(pa_stream_connect_playback)                                                                  \
    X(pa_stream_write)                                                                             \
    X(pa_stream_get_state)                                                                         \
    X(pa_stream_drain)                                                                             \
    X(pa_stream_disconnect)                                                                        \
    X(pa_stream_unref)                                                                             \
    X(pa_operation_cancel)                                                                         \
    X(pa_operation_unref)

} // namespace

struct PulsePlayer::Api
{
#define POLYHORA_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    POLYHORA_PULSE_FUNCTIONS(POLYHORA_PULSE_MEMBER)
#undef POLYHORA_PULSE_MEMBER
    bool complete = false;
};

// The library stays loaded once used: it keeps per-process state of its own.
const PulsePlayer::Api* PulsePlayer::api()
{
    static const Api loaded = [] {
        static const SharedLibrary lib("libpulse.so.0", SharedLibrary::Keep::ForEver);
        Api a;
        a.complete = true;
#define POLYHORA_PULSE_RESOLVE(name)                                                               \
    a.name = lib.get<decltype(&::name)>(#name);                                                    \
    a.complete = a.complete && a.name;
        POLYHORA_PULSE_FUNCTIONS(POLYHORA_PULSE_RESOLVE)
#undef POLYHORA_PULSE_RESOLVE
        return a;
    }();
    return loaded.complete ? &loaded : nullptr;
}

PulsePlayer::PulsePlayer() : m_pa(api()), m_loop(m_pa ? m_pa->pa_mainloop_new() : nullptr) {}

PulsePlayer::~PulsePlayer()
{
    if (m_stream) {
        m_pa->pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        m_pa->pa_stream_disconnect(m_stream);
        m_pa->pa_stream_unref(m_stream);
    }
    if (m_context) {
        m_pa->pa_context_disconnect(m_context);
        m_pa->pa_context_unref(m_context);
    }
    if (m_loop)
        m_pa->pa_mainloop_free(m_loop);
}

bool PulsePlayer::runUntil(const std::function<bool()>& done, Deadline deadline)
{
    using namespace std::chrono;
    while (!done()) {
        const auto left = duration_cast<microseconds>(deadline - steady_clock::now());
        if (left.count() <= 0)
            return false;
        const int timeoutUs = static_cast<int>(std::min<long long>(left.count(), 100000));
        if (m_pa->pa_mainloop_prepare(m_loop, timeoutUs) < 0 ||
            m_pa->pa_mainloop_poll(m_loop) < 0 || m_pa->pa_mainloop_dispatch(m_loop) < 0)
            return false;
    }
    return true;
}

bool PulsePlayer::connect(std::chrono::milliseconds timeout)
{
    if (!m_loop)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    m_context = m_pa->pa_context_new(m_pa->pa_mainloop_get_api(m_loop), "Polyhora speaking clock");
    if (!m_context)
        return false;
    if (m_pa->pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    bool ended = false;
    const bool answered = runUntil(
        [&] {
            const pa_context_state_t state = m_pa->pa_context_get_state(m_context);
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
    if (m_pa->pa_stream_write(m_stream, m_samples->data() + m_written, count * sizeof(std::int16_t),
                              nullptr, 0, PA_SEEK_RELATIVE) == 0)
        m_written += count;
}

bool PulsePlayer::play(const std::vector<std::int16_t>& samples, int sampleRate,
                       std::chrono::milliseconds slack)
{
    using namespace std::chrono;
    if (!m_context || m_pa->pa_context_get_state(m_context) != PA_CONTEXT_READY ||
        samples.empty() || sampleRate <= 0)
        return false;
    const auto length = milliseconds(1000LL * static_cast<long long>(samples.size()) / sampleRate);
    const auto deadline = steady_clock::now() + length + slack;

    const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(sampleRate), 1};
    m_stream = m_pa->pa_stream_new(m_context, "Time announcement", &sampleFormat, nullptr);
    if (!m_stream)
        return false;
    m_samples = &samples;
    m_written = 0;
    m_pa->pa_stream_set_write_callback(
        m_stream,
        [](pa_stream*, size_t writable, void* self) {
            static_cast<PulsePlayer*>(self)->writeSome(writable);
        },
        this);
    if (m_pa->pa_stream_connect_playback(m_stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr,
                                         nullptr) < 0)
        return false;

    bool failed = false;
    const auto streamFailed = [&] {
        failed = !PA_STREAM_IS_GOOD(m_pa->pa_stream_get_state(m_stream)) ||
                 !PA_CONTEXT_IS_GOOD(m_pa->pa_context_get_state(m_context));
        return failed;
    };
    if (!runUntil([&] { return streamFailed() || m_written == samples.size(); }, deadline) ||
        failed)
        return false;

    m_drained = false;
    pa_operation* drain = m_pa->pa_stream_drain(
        m_stream,
        [](pa_stream*, int, void* self) { static_cast<PulsePlayer*>(self)->m_drained = true; },
        this);
    if (!drain)
        return false;
    const bool drained = runUntil([&] { return streamFailed() || m_drained; }, deadline);
    if (!m_drained)
        m_pa->pa_operation_cancel(drain);
    m_pa->pa_operation_unref(drain);
    return drained && !failed;
}
