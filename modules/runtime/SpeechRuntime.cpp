#include "modules/runtime/SpeechRuntime.h"

#include "modules/runtime/EspeakSynthesizer.h"
#include "modules/runtime/PulsePlayer.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <memory>

namespace {

// Silence before the phrase when the sink was suspended; a running sink gets
// none. Lined up with the synthesised samples (bench/modules/SinkOnset), a
// suspended null sink drops the first 4.2-4.4 ms of a new stream, so a
// phrase without a lead-in loses that much of its start and one with 2 ms
// loses 2.3-2.4 ms; with 5 ms nothing is lost. A pipe sink timed like a
// device, and a combine sink over it, which wakes in two steps, lose nothing
// even without one. Every millisecond here is one more before the first word.
constexpr std::chrono::milliseconds WakeUpLeadIn{5};
// Together with the synthesis this keeps a Speak without a working server
// well under a second.
constexpr std::chrono::milliseconds ConnectTimeout{600};
// Room for the server's own latency on top of the length of the sound.
constexpr std::chrono::milliseconds PlaySlack{3000};

// One synthesiser for as long as the module is loaded: made at the first
// Speak that reaches a sound server, ended when the module is unloaded.
std::unique_ptr<EspeakSynthesizer>& synthesizer()
{
    static std::unique_ptr<EspeakSynthesizer> instance;
    return instance;
}

// Set by SetRateVolume, which a program may call from any thread.
std::atomic<int> ratePercent{100};
std::atomic<int> volumePercent{100};

// The local time now; false when it cannot be had.
bool localNow(std::tm& local)
{
    const std::time_t now = std::time(nullptr);
    return localtime_r(&now, &local) != nullptr;
}

} // namespace

void SpeechRuntime::setRateVolume(int rate, int volume) noexcept
{
    ratePercent = std::clamp(rate, MinRate, MaxRate);
    volumePercent = std::clamp(volume, MinVolume, MaxVolume);
}

void SpeechRuntime::say(const std::string& text, const std::string& voice)
{
    // Connect first: without a server there is nothing to synthesise for.
    PulsePlayer player;
    if (!player.connect(ConnectTimeout))
        return;
    // Before the synthesiser is made: initialising it opens and closes a
    // stream of its own (its audio output library checking the server),
    // which would wake the sink up.
    if (!player.askSink(std::chrono::steady_clock::now() + ConnectTimeout))
        return;
    std::unique_ptr<EspeakSynthesizer>& engine = synthesizer();
    if (!engine)
        engine = std::make_unique<EspeakSynthesizer>();
    if (!engine->ready()) {
        // Missing data may be installed later; try afresh next time.
        engine.reset();
        return;
    }
    if (!player.open(engine->sampleRate(), WakeUpLeadIn))
        return;
    engine->setRateVolume(ratePercent, volumePercent);
    // Each block is played as soon as it is made.
    engine->synthesize(text, voice, [&](const std::int16_t* samples, std::size_t count) {
        return player.write(samples, count);
    });
    const auto queued = std::chrono::milliseconds(1000LL * static_cast<long long>(player.queued()) /
                                                  engine->sampleRate());
    player.finish(std::chrono::steady_clock::now() + queued + PlaySlack);
}

void SpeechRuntime::speakCurrentTime(PhraseFunction phrase) noexcept
{
    try {
        std::tm local{};
        if (!localNow(local))
            return;
        const SpokenTime spoken = phrase(local.tm_hour, local.tm_min);
        if (spoken.speech.empty())
            return;
        say(spoken.speech, spoken.voice);
    } catch (...) {
        // The caller is plain C and cannot take an exception.
    }
}

void SpeechRuntime::speakCurrentDate(DateFunction phrase) noexcept
{
    try {
        std::tm local{};
        if (!localNow(local))
            return;
        const SpokenTime spoken = phrase(local.tm_wday, local.tm_mday, local.tm_mon + 1);
        if (spoken.speech.empty())
            return;
        say(spoken.speech, spoken.voice);
    } catch (...) {
        // The caller is plain C and cannot take an exception.
    }
}
