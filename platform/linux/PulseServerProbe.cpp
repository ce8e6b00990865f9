#include "platform/linux/PulseServerProbe.h"

#include <QLibrary>

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <type_traits>

namespace {

// The client library is opened here, not linked: linked, it and its score of
// libraries would load into every start of the clock, which needs none of
// them until it speaks.
struct PulseProbeApi
{
    decltype(&::pa_mainloop_new) mainloopNew = nullptr;
    decltype(&::pa_mainloop_free) mainloopFree = nullptr;
    decltype(&::pa_mainloop_get_api) mainloopGetApi = nullptr;
    decltype(&::pa_mainloop_prepare) mainloopPrepare = nullptr;
    decltype(&::pa_mainloop_poll) mainloopPoll = nullptr;
    decltype(&::pa_mainloop_dispatch) mainloopDispatch = nullptr;
    decltype(&::pa_context_new) contextNew = nullptr;
    decltype(&::pa_context_connect) contextConnect = nullptr;
    decltype(&::pa_context_get_state) contextGetState = nullptr;
    decltype(&::pa_context_disconnect) contextDisconnect = nullptr;
    decltype(&::pa_context_unref) contextUnref = nullptr;

    bool load(QLibrary& lib)
    {
        if (!lib.load())
            return false;
        const auto get = [&lib](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib.resolve(name));
            return fn != nullptr;
        };
        return get(mainloopNew, "pa_mainloop_new") && get(mainloopFree, "pa_mainloop_free") &&
               get(mainloopGetApi, "pa_mainloop_get_api") &&
               get(mainloopPrepare, "pa_mainloop_prepare") &&
               get(mainloopPoll, "pa_mainloop_poll") &&
               get(mainloopDispatch, "pa_mainloop_dispatch") && get(contextNew, "pa_context_new") &&
               get(contextConnect, "pa_context_connect") &&
               get(contextGetState, "pa_context_get_state") &&
               get(contextDisconnect, "pa_context_disconnect") &&
               get(contextUnref, "pa_context_unref");
    }
};

} // namespace

bool PulseServerProbe::reachable(std::chrono::milliseconds timeout)
{
    using namespace std::chrono;
    // Stays loaded: the modules use the same library afterwards.
    QLibrary lib(QStringLiteral("pulse"), 0);
    PulseProbeApi pa;
    if (!pa.load(lib))
        return false;
    pa_mainloop* loop = pa.mainloopNew();
    if (!loop)
        return false;
    pa_context* context = pa.contextNew(pa.mainloopGetApi(loop), "Polyhora speaking clock");
    bool ready = false;
    // No autospawn: the modules do not start a server either.
    if (context && pa.contextConnect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const auto deadline = steady_clock::now() + timeout;
        for (;;) {
            const pa_context_state_t state = pa.contextGetState(context);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            const auto left = duration_cast<microseconds>(deadline - steady_clock::now()).count();
            if (left <= 0)
                break;
            if (pa.mainloopPrepare(loop, static_cast<int>(left < 100000 ? left : 100000)) < 0 ||
                pa.mainloopPoll(loop) < 0 || pa.mainloopDispatch(loop) < 0)
                break;
        }
        pa.contextDisconnect(context);
    }
    if (context)
        pa.contextUnref(context);
    pa.mainloopFree(loop);
    return ready;
}
