#pragma once

#include "modules/phrases/SpokenTime.h"

#include <string>

// What a language module's Speak does: read the local time, build the
// phrase, say it and return when it has been heard.
namespace SpeechRuntime {

using PhraseFunction = SpokenTime (*)(int hour, int minute);

// Never throws; returns at once, silently, when there is no sound server.
void speakCurrentTime(PhraseFunction phrase) noexcept;

// Says `text` in `voice` and waits until it has been played.
void say(const std::string& text, const std::string& voice);

} // namespace SpeechRuntime
