#include "speech/SpeakWorker.h"

#include "platform/UiCallBridge.h"
#include "speech/LanguageModuleHost.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include <pthread.h>

struct SpeakWorker::State
{
    struct Waiting
    {
        Kind kind;
        Phrase phrase;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Waiting> waiting; // in the order of their first request
    Phrase last = 0;
    bool busy = false;     // a phrase has been taken and has not ended
    bool refusing = false; // requests are refused from now on
    bool stopping = false;
    bool ended = false;
    int ratePercent = 100;
    int volumePercent = 100;
    // The module of the phrase being spoken, then those of phrases that have
    // ended, until the user-interface thread lets them go.
    std::shared_ptr<LoadedModule> inUse;
    std::vector<std::shared_ptr<LoadedModule>> spent;
    // Null once stopped: the thread then reaches neither.
    UiCallBridge* bridge = nullptr;
    const LanguageModuleHost* modules = nullptr;
    // User-interface thread only; null once the worker has gone.
    SpeakWorker* owner = nullptr;

    // Worker thread, with the mutex held: has `call` run on the
    // user-interface thread, which first lets go of the modules of ended
    // phrases.
    static void tell(const std::shared_ptr<State>& self, std::function<void(SpeakWorker&)> call)
    {
        UiCallBridge* const bridge = self->bridge;
        if (!bridge)
            return;
        bridge->postToUi([self, run = std::move(call)] {
            std::vector<std::shared_ptr<LoadedModule>> gone;
            {
                const std::lock_guard hold(self->mutex);
                gone.swap(self->spent);
            }
            gone.clear();
            if (self->owner)
                run(*self->owner);
        });
    }
};

namespace {

// Modules held by a thread that stop() left inside Speak. Never destroyed:
// nothing may unload them while the process lives.
std::vector<std::shared_ptr<LoadedModule>>& keptForGood()
{
    static auto* const kept = new std::vector<std::shared_ptr<LoadedModule>>;
    return *kept;
}

::SpeakProc exportFor(const LanguageModuleHost::Loaded& language, SpeakWorker::Kind kind)
{
    switch (kind) {
    case SpeakWorker::Kind::Time:
        return language.speak;
    case SpeakWorker::Kind::Date:
        return language.speakDate;
    }
    return nullptr;
}

} // namespace

SpeakWorker::SpeakWorker(UiCallBridge* bridge, const LanguageModuleHost& modules, QObject* parent)
    : QObject(parent), m_state(std::make_shared<State>())
{
    m_state->bridge = bridge;
    m_state->modules = &modules;
    m_state->owner = this;
}

SpeakWorker::~SpeakWorker()
{
    stop(EndWait);
    m_state->owner = nullptr;
}

SpeakWorker::Phrase SpeakWorker::request(Kind kind)
{
    Phrase phrase = 0;
    {
        const std::lock_guard lock(m_state->mutex);
        if (m_state->refusing)
            return 0;
        for (const State::Waiting& w : m_state->waiting) {
            if (w.kind == kind)
                return w.phrase;
        }
        // Told at once, each time, rather than when the phrase's turn comes.
        if (exportFor(m_state->modules->loaded(), kind)) {
            phrase = ++m_state->last;
            m_state->waiting.push_back({kind, phrase});
        }
    }
    if (phrase == 0) {
        emit noLanguage(kind, 0);
        return 0;
    }
    m_state->changed.notify_all();
    // Started at the first request: a clock that never speaks has no use
    // for the thread.
    if (!m_thread.joinable())
        m_thread = std::thread(&SpeakWorker::speakPhrases, m_state);
    return phrase;
}

bool SpeakWorker::idle() const
{
    const std::lock_guard lock(m_state->mutex);
    return !m_state->busy && m_state->waiting.empty();
}

void SpeakWorker::setRateVolume(int ratePercent, int volumePercent)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->ratePercent = ratePercent;
    m_state->volumePercent = volumePercent;
}

bool SpeakWorker::finish(std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    {
        std::unique_lock lock(m_state->mutex);
        m_state->refusing = true;
        if (m_thread.joinable())
            m_state->changed.wait_until(lock, deadline,
                                        [&] { return m_state->waiting.empty() && !m_state->busy; });
    }
    return stop(std::max(std::chrono::milliseconds(0),
                         std::chrono::duration_cast<std::chrono::milliseconds>(
                             deadline - std::chrono::steady_clock::now())));
}

bool SpeakWorker::stop(std::chrono::milliseconds wait)
{
    if (m_stopped)
        return !m_abandoned;
    m_stopped = true;
    std::unique_lock lock(m_state->mutex);
    m_state->refusing = true;
    m_state->stopping = true;
    m_state->waiting.clear();
    if (!m_thread.joinable())
        return true;
    lock.unlock();
    m_state->changed.notify_all();
    lock.lock();
    if (m_state->changed.wait_for(lock, wait, [&] { return m_state->ended; })) {
        std::vector<std::shared_ptr<LoadedModule>> gone;
        gone.swap(m_state->spent);
        lock.unlock();
        m_thread.join();
        return true;
    }
    // Still inside a module's Speak: leave the thread there, with nothing of
    // this object or of the host to reach when it comes back.
    m_state->bridge = nullptr;
    m_state->modules = nullptr;
    if (m_state->inUse)
        keptForGood().push_back(m_state->inUse);
    lock.unlock();
    m_thread.detach();
    m_abandoned = true;
    return false;
}

void SpeakWorker::speakPhrases(const std::shared_ptr<State>& state)
{
    // Named, so that a look at the program's threads tells it apart.
    pthread_setname_np(pthread_self(), "polyhora-speak");
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->changed.wait(lock, [&] { return state->stopping || !state->waiting.empty(); });
        if (state->stopping)
            break;
        const State::Waiting next = state->waiting.front();
        state->waiting.pop_front();
        state->busy = true;
        // Taken under the lock: once stop() has given up on this thread, the
        // host may be gone.
        LanguageModuleHost::Loaded language = state->modules->loaded();
        state->inUse = std::move(language.module);
        const ::SpeakProc speak = exportFor(language, next.kind);
        if (!speak) {
            state->busy = false;
            state->changed.notify_all();
            state->spent.push_back(std::move(state->inUse));
            State::tell(state,
                        [next](SpeakWorker& w) { emit w.noLanguage(next.kind, next.phrase); });
            continue;
        }
        State::tell(state,
                    [next](SpeakWorker& w) { emit w.phraseStarted(next.kind, next.phrase); });
        const int rate = state->ratePercent;
        const int volume = state->volumePercent;
        lock.unlock();
        // On this thread, right before the phrase: the module never sees
        // the two calls overlap, and one loaded again gets them too.
        if (language.setRateVolume)
            language.setRateVolume(rate, volume);
        speak();
        lock.lock();
        state->busy = false;
        state->changed.notify_all();
        state->spent.push_back(std::move(state->inUse));
        State::tell(state,
                    [next](SpeakWorker& w) { emit w.phraseFinished(next.kind, next.phrase); });
    }
    state->ended = true;
    state->changed.notify_all();
}
