#include "SpeechRuntime.h"

#include "EspeakSynthesizer.h"
#include "PulsePlayer.h"

#include <ctime>

namespace {

// Long enough for a sound server to wake a suspended sink without cutting
// off the first word.
constexpr int LeadInMs = 200;
// Together with the synthesis this keeps a Speak without a working server
// well under a second.
constexpr std::chrono::milliseconds ConnectTimeout{600};
// Room for the server's own latency on top of the length of the sound.
constexpr std::chrono::milliseconds PlaySlack{3000};

} // namespace

void SpeechRuntime::say(const std::string& text, const std::string& voice)
{
    // Connect first: without a server there is nothing to synthesise for.
    PulsePlayer player;
    if (!player.connect(ConnectTimeout))
        return;
    const EspeakSynthesizer::Result sound = EspeakSynthesizer::synthesize(text, voice, LeadInMs);
    player.play(sound.samples, sound.sampleRate, PlaySlack);
}

void SpeechRuntime::speakCurrentTime(PhraseFunction phrase) noexcept
{
    try {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (!localtime_r(&now, &local))
            return;
        const SpokenTime spoken = phrase(local.tm_hour, local.tm_min);
        say(spoken.speech, spoken.voice);
    } catch (...) {
        // The caller is plain C and cannot take an exception.
    }
}
