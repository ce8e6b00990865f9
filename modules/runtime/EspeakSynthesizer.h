#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Turns a UTF-8 sentence into 16-bit mono samples with libespeak-ng.
//
// The library is opened with dlopen for each sentence and closed again
// afterwards: one loaded copy of it cannot be initialised a second time after
// it was terminated, and keeping it initialised would leave its thread alive
// between announcements.
class EspeakSynthesizer final
{
public:
    struct Result
    {
        std::vector<std::int16_t> samples;
        int sampleRate = 0;
    };

    // Samples of `text` in `voice`, preceded by `leadInMs` of silence; no
    // samples when the library, its data or the voice is missing.
    static Result synthesize(const std::string& text, const std::string& voice, int leadInMs);
};
