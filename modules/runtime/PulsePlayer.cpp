#include "modules/runtime/PulsePlayer.h"

#include "modules/runtime/SharedLibrary.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <algorithm>
#include <cstdlib>
#include <string>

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
    X(pa_mainloop_iterate)                                                                         \
    X(pa_mainloop_get_api)                                                                         \
    X(pa_context_new)                                                                              \
    X(pa_context_connect)                                                                          \
    X(pa_context_get_state)                                                                        \
    X(pa_context_disconnect)                                                                       \
    X(pa_context_unref)                                                                            \
    X(pa_context_get_sink_info_by_name)                                                            \
    X(pa_stream_new)                                                                               \
    X(pa_stream_set_write_callback)                                                                \
    X(pa_stream_connect_playback)                                                                  \
    X(pa_stream_write)                                                                             \
    X(pa_stream_get_state)                                                                         \
    X(pa_stream_writable_size)                                                                     \
    X(pa_stream_drain)                                                                             \
    X(pa_stream_disconnect)                                                                        \
    X(pa_stream_unref)                                                                             \
    X(pa_operation_cancel)                                                                         \
    X(pa_operation_unref)

// What the stream asks of the server: a short buffer, so that the sink runs
// with a short latency while it plays the time, and playback that starts
// with the first 10 ms instead of waiting for the buffer to fill.
constexpr int BufferMs = 60;
constexpr int StartMs = 10;
// Events handled in one go between two blocks of synthesis.
constexpr int MaxDispatches = 16;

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
    if (m_sinkQuery) {
        m_pa->pa_operation_cancel(m_sinkQuery);
        m_pa->pa_operation_unref(m_sinkQuery);
    }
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

void PulsePlayer::dispatchPending()
{
    for (int i = 0; i < MaxDispatches; ++i) {
        if (m_pa->pa_mainloop_iterate(m_loop, 0, nullptr) <= 0)
            return;
    }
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

bool PulsePlayer::failed() const
{
    return !PA_CONTEXT_IS_GOOD(m_pa->pa_context_get_state(m_context)) ||
           (m_stream && !PA_STREAM_IS_GOOD(m_pa->pa_stream_get_state(m_stream)));
}

bool PulsePlayer::askSink(Deadline deadline)
{
    if (!m_context || m_pa->pa_context_get_state(m_context) != PA_CONTEXT_READY || m_sinkQuery)
        return false;
    // The stream goes where libpulse sends a stream without a device:
    // PULSE_SINK, else the default sink.
    const char* chosen = std::getenv("PULSE_SINK");
    const std::string sink = chosen && *chosen ? chosen : "@DEFAULT_SINK@";
    m_sinkQuery = m_pa->pa_context_get_sink_info_by_name(
        m_context, sink.c_str(),
        [](pa_context*, const pa_sink_info* info, int eol, void* self) {
            auto* player = static_cast<PulsePlayer*>(self);
            if (info)
                player->m_sinkSuspended = info->state == PA_SINK_SUSPENDED;
            if (info || eol != 0)
                player->m_sinkKnown = true;
        },
        this);
    if (!m_sinkQuery)
        return false;
    return runUntil([&] { return m_sinkKnown || failed(); }, deadline) && !failed();
}

bool PulsePlayer::open(int sampleRate, std::chrono::milliseconds wakeUp)
{
    if (!m_context || m_pa->pa_context_get_state(m_context) != PA_CONTEXT_READY ||
        sampleRate <= 0 || m_stream)
        return false;
    m_rate = sampleRate;
    m_wakeUp = wakeUp;
    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(sampleRate), 1};
    m_stream = m_pa->pa_stream_new(m_context, "Time announcement", &format, nullptr);
    if (!m_stream)
        return false;
    m_pa->pa_stream_set_write_callback(
        m_stream, [](pa_stream*, size_t, void* self) { static_cast<PulsePlayer*>(self)->flush(); },
        this);
    const auto bytes = [&](int ms) {
        return static_cast<std::uint32_t>(sampleRate * ms / 1000 * sizeof(std::int16_t));
    };
    const std::uint32_t automatic = static_cast<std::uint32_t>(-1);
    pa_buffer_attr buffer{automatic, bytes(BufferMs), bytes(StartMs), automatic, automatic};
    if (m_pa->pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                         nullptr, nullptr) < 0)
        return false;
    dispatchPending();
    return !failed();
}

bool PulsePlayer::flush()
{
    if (!m_stream || m_pa->pa_stream_get_state(m_stream) != PA_STREAM_READY)
        return true;
    if (!m_started) {
        m_started = true;
        if (m_sinkSuspended && m_wakeUp.count() > 0) {
            const auto silence = static_cast<std::size_t>(m_rate * m_wakeUp.count() / 1000);
            m_pending.insert(m_pending.begin(), silence, 0);
        }
    }
    const std::size_t writable = m_pa->pa_stream_writable_size(m_stream);
    if (writable == static_cast<std::size_t>(-1))
        return false;
    const std::size_t count = std::min(m_pending.size(), writable / sizeof(std::int16_t));
    if (count == 0)
        return true;
    if (m_pa->pa_stream_write(m_stream, m_pending.data(), count * sizeof(std::int16_t), nullptr, 0,
                              PA_SEEK_RELATIVE) < 0)
        return false;
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(count));
    m_written += count;
    return true;
}

std::size_t PulsePlayer::queued() const
{
    const auto silence = m_started ? 0 : static_cast<std::size_t>(m_rate * m_wakeUp.count() / 1000);
    return m_written + m_pending.size() + silence;
}

bool PulsePlayer::write(const std::int16_t* samples, std::size_t count)
{
    if (!m_stream || failed())
        return false;
    m_pending.insert(m_pending.end(), samples, samples + count);
    if (!flush())
        return false;
    dispatchPending();
    return !failed();
}

bool PulsePlayer::finish(Deadline deadline)
{
    if (!m_stream)
        return false;
    if (!runUntil([&] { return failed() || (m_started && m_pending.empty()); }, deadline) ||
        failed())
        return false;
    m_drained = false;
    pa_operation* drain = m_pa->pa_stream_drain(
        m_stream,
        [](pa_stream*, int, void* self) { static_cast<PulsePlayer*>(self)->m_drained = true; },
        this);
    if (!drain)
        return false;
    const bool drained = runUntil([&] { return failed() || m_drained; }, deadline);
    if (!m_drained)
        m_pa->pa_operation_cancel(drain);
    m_pa->pa_operation_unref(drain);
    return drained && !failed();
}
