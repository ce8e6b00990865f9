#include "bench/modules/MonitorRecorder.h"

#include "bench/modules/MonotonicClock.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <cstdlib>
#include <thread>

namespace {

void signalLoop(void* loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

} // namespace

MonitorRecorder::MonitorRecorder() : m_loop(pa_threaded_mainloop_new()) {}

MonitorRecorder::~MonitorRecorder()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_stop(m_loop);
    if (m_stream) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_free(m_loop);
}

bool MonitorRecorder::start(const std::string& source, std::string& error, bool letSinkSleep)
{
    if (!m_loop) {
        error = "no main loop";
        return false;
    }
    pa_threaded_mainloop_lock(m_loop);
    const auto fail = [&](const std::string& what) {
        error = what + ": " + pa_strerror(pa_context_errno(m_context));
        pa_threaded_mainloop_unlock(m_loop);
        return false;
    };
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Polyhora module benchmark");
    pa_context_set_state_callback(
        m_context, [](pa_context*, void* loop) { signalLoop(loop); }, m_loop);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(m_loop) < 0)
        return fail("cannot connect to the sound server");
    while (true) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state))
            return fail("cannot connect to the sound server");
        pa_threaded_mainloop_wait(m_loop);
    }

    const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, SampleRate, 1};
    m_stream = pa_stream_new(m_context, "monitor recorder", &sampleFormat, nullptr);
    pa_stream_set_state_callback(
        m_stream, [](pa_stream*, void* loop) { signalLoop(loop); }, m_loop);
    pa_stream_set_read_callback(
        m_stream,
        [](pa_stream*, size_t, void* self) { static_cast<MonitorRecorder*>(self)->onRead(); },
        this);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = SampleRate * FragmentMs / 1000 * sizeof(std::int16_t);
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | (letSinkSleep ? PA_STREAM_DONT_INHIBIT_AUTO_SUSPEND : 0));
    if (pa_stream_connect_record(m_stream, source.c_str(), &attr, flags) < 0)
        return fail("cannot record " + source);
    while (true) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state))
            return fail("cannot record " + source);
        pa_threaded_mainloop_wait(m_loop);
    }
    pa_threaded_mainloop_unlock(m_loop);
    return true;
}

void MonitorRecorder::onRead()
{
    const std::int64_t now = monotonicNs();
    const void* data = nullptr;
    size_t bytes = 0;
    while (pa_stream_readable_size(m_stream) > 0) {
        if (pa_stream_peek(m_stream, &data, &bytes) < 0 || bytes == 0)
            return;
        if (data) {
            const auto* samples = static_cast<const std::int16_t*>(data);
            const std::size_t count = bytes / sizeof(std::int16_t);
            const auto at = [&](std::size_t i) {
                return now - static_cast<std::int64_t>(count - 1 - i) * 1000000000 / SampleRate;
            };
            if (m_armed.load() && m_firstData.load() == 0 && count > 0)
                m_firstData.store(at(0));
            {
                const std::lock_guard lock(m_captureMutex);
                if (m_capturing)
                    m_captured.insert(m_captured.end(), samples, samples + count);
            }
            for (std::size_t i = 0; i < count; ++i) {
                if (std::abs(samples[i]) < Threshold)
                    continue;
                if (m_armed.load() && m_hit.load() == 0)
                    m_hit.store(at(i));
                m_lastLoud.store(at(i));
            }
            m_lastData.store(now);
        }
        pa_stream_drop(m_stream);
    }
}

bool MonitorRecorder::waitForSilence(std::chrono::milliseconds quiet,
                                     std::chrono::milliseconds timeout)
{
    const std::int64_t quietNs = quiet.count() * 1000000;
    const std::int64_t deadline = monotonicNs() + timeout.count() * 1000000;
    while (monotonicNs() < deadline) {
        const std::int64_t now = monotonicNs();
        if (now - m_lastData.load() < 50000000 && now - m_lastLoud.load() >= quietNs)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

void MonitorRecorder::startCapture()
{
    const std::lock_guard lock(m_captureMutex);
    m_captured.clear();
    m_capturing = true;
}

std::vector<std::int16_t> MonitorRecorder::takeCapture()
{
    const std::lock_guard lock(m_captureMutex);
    m_capturing = false;
    return std::move(m_captured);
}

void MonitorRecorder::arm()
{
    m_hit.store(0);
    m_firstData.store(0);
    m_armed.store(true);
}

std::int64_t MonitorRecorder::waitForSound(std::chrono::milliseconds timeout)
{
    const std::int64_t deadline = monotonicNs() + timeout.count() * 1000000;
    while (monotonicNs() < deadline) {
        if (const std::int64_t hit = m_hit.load())
            return hit;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return 0;
}

bool MonitorRecorder::sinkSuspended(const std::string& name)
{
    struct Answer
    {
        pa_threaded_mainloop* loop;
        bool done = false;
        bool suspended = false;
    } answer{m_loop};
    pa_threaded_mainloop_lock(m_loop);
    pa_operation* query = pa_context_get_sink_info_by_name(
        m_context, name.c_str(),
        [](pa_context*, const pa_sink_info* info, int eol, void* data) {
            auto* a = static_cast<Answer*>(data);
            if (info)
                a->suspended = info->state == PA_SINK_SUSPENDED;
            if (eol != 0) {
                a->done = true;
                signalLoop(a->loop);
            }
        },
        &answer);
    while (query && !answer.done && pa_operation_get_state(query) == PA_OPERATION_RUNNING)
        pa_threaded_mainloop_wait(m_loop);
    if (query)
        pa_operation_unref(query);
    pa_threaded_mainloop_unlock(m_loop);
    return answer.suspended;
}

bool MonitorRecorder::waitForSuspended(const std::string& name, std::chrono::milliseconds timeout)
{
    const std::int64_t deadline = monotonicNs() + timeout.count() * 1000000;
    while (monotonicNs() < deadline) {
        if (sinkSuspended(name))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}
