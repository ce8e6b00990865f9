#include "tests/speech/BlockModule.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

namespace {

struct State
{
    std::mutex mutex;
    std::condition_variable changed;
    BlockHook atSpeak = nullptr;
    BlockUnloadHook atUnload = nullptr;
    int holdMs = 0;
    int calls = 0;
    int speaking = 0;
    int mostAtOnce = 0;
    std::string said;

    ~State()
    {
        if (atUnload)
            atUnload(speaking, calls, mostAtOnce);
    }
};

State state;

void say(char what)
{
    BlockHook hook = nullptr;
    {
        const std::lock_guard lock(state.mutex);
        ++state.calls;
        state.said += what;
        ++state.speaking;
        if (state.speaking > state.mostAtOnce)
            state.mostAtOnce = state.speaking;
        hook = state.atSpeak;
        state.changed.notify_all();
    }
    if (hook)
        hook();
    std::unique_lock lock(state.mutex);
    if (state.holdMs > 0)
        state.changed.wait_for(lock, std::chrono::milliseconds(state.holdMs),
                               [] { return state.holdMs == 0; });
    --state.speaking;
    state.changed.notify_all();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void Speak()
{
    say('T');
}

__attribute__((visibility("default"))) void SpeakDate()
{
    say('D');
}

__attribute__((visibility("default"))) void BlockSaid(char* out, int size)
{
    const std::lock_guard lock(state.mutex);
    if (size <= 0)
        return;
    const std::size_t n = std::min(state.said.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(out, state.said.data(), n);
    out[n] = '\0';
}

__attribute__((visibility("default"))) void BlockSetHooks(BlockHook atSpeak,
                                                          BlockUnloadHook atUnload)
{
    const std::lock_guard lock(state.mutex);
    state.atSpeak = atSpeak;
    state.atUnload = atUnload;
}

__attribute__((visibility("default"))) void BlockHold(int ms)
{
    const std::lock_guard lock(state.mutex);
    state.holdMs = ms;
    state.changed.notify_all();
}

__attribute__((visibility("default"))) int BlockCalls()
{
    const std::lock_guard lock(state.mutex);
    return state.calls;
}

__attribute__((visibility("default"))) int BlockSpeaking()
{
    const std::lock_guard lock(state.mutex);
    return state.speaking;
}

__attribute__((visibility("default"))) int BlockMostAtOnce()
{
    const std::lock_guard lock(state.mutex);
    return state.mostAtOnce;
}
}
