#include "PulseServerProbe.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

bool PulseServerProbe::reachable(std::chrono::milliseconds timeout)
{
    using namespace std::chrono;
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Polyhora speaking clock");
    bool ready = false;
    // No autospawn: the modules do not start a server either.
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const auto deadline = steady_clock::now() + timeout;
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            const auto left = duration_cast<microseconds>(deadline - steady_clock::now()).count();
            if (left <= 0)
                break;
            if (pa_mainloop_prepare(loop, static_cast<int>(left < 100000 ? left : 100000)) < 0 ||
                pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(loop);
    return ready;
}
