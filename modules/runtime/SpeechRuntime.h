#pragma once

#include "modules/phrases/SpokenTime.h"

#include <string>

// What a language module's exports do: Speak and SpeakDate read the local
// time, build the phrase, say it and return when it has been heard;
// SetRateVolume sets how the next phrases are said.
namespace SpeechRuntime {

using PhraseFunction = SpokenTime (*)(int hour, int minute);
using DateFunction = SpokenTime (*)(int weekday, int day, int month);

// The limits of SetRateVolume, in percent of the voice's normal rate and
// volume; a value outside them is taken as the nearest limit.
constexpr int MinRate = 50;
constexpr int MaxRate = 300;
constexpr int MinVolume = 10;
constexpr int MaxVolume = 200;

// Both never throw; they return at once, silently, when there is no sound
// server.
void speakCurrentTime(PhraseFunction phrase) noexcept;
void speakCurrentDate(DateFunction phrase) noexcept;

// For every phrase from now on, until the module is unloaded; 100 and 100
// until then.
void setRateVolume(int ratePercent, int volumePercent) noexcept;

// Says `text` in `voice` and waits until it has been played.
void say(const std::string& text, const std::string& voice);

} // namespace SpeechRuntime
