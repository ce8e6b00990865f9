#include "BlockModule.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

struct State
{
    std::mutex mutex;
    std::condition_variable changed;
    BlockHook atSpeak = nullptr;
    BlockUnloadHook atUnload = nullptr;
    bool hold = false;
    int calls = 0;
    int speaking = 0;
    int mostAtOnce = 0;

    ~State()
    {
        if (atUnload)
            atUnload(speaking, calls, mostAtOnce);
    }
};

State state;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void Speak()
{
    BlockHook hook = nullptr;
    {
        const std::lock_guard lock(state.mutex);
        ++state.calls;
        ++state.speaking;
        if (state.speaking > state.mostAtOnce)
            state.mostAtOnce = state.speaking;
        hook = state.atSpeak;
    }
    state.changed.notify_all();
    if (hook)
        hook();
    std::unique_lock lock(state.mutex);
    state.changed.wait(lock, [] { return !state.hold; });
    --state.speaking;
    lock.unlock();
    state.changed.notify_all();
}

__attribute__((visibility("default"))) void BlockSetHooks(BlockHook atSpeak,
                                                          BlockUnloadHook atUnload)
{
    const std::lock_guard lock(state.mutex);
    state.atSpeak = atSpeak;
    state.atUnload = atUnload;
}

__attribute__((visibility("default"))) void BlockHold(int hold)
{
    {
        const std::lock_guard lock(state.mutex);
        state.hold = hold != 0;
    }
    state.changed.notify_all();
}

__attribute__((visibility("default"))) int BlockWaitSpeaking(int ms)
{
    std::unique_lock lock(state.mutex);
    return state.changed.wait_for(lock, std::chrono::milliseconds(ms),
                                  [] { return state.speaking > 0; })
               ? 1
               : 0;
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
