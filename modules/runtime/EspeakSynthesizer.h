#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SharedLibrary;

// Turns UTF-8 sentences into 16-bit mono samples with libespeak-ng.
//
// The library is opened with dlopen and initialised by the constructor, and
// terminated and closed by the destructor: one loaded copy of it cannot be
// initialised again after it was terminated, so an object lives as long as
// the module that owns it and a module loaded again gets a fresh copy. The
// program's LC_CTYPE, which the library changes, is given back after every
// call.
class EspeakSynthesizer final
{
public:
    // Receives each block of samples as soon as it has been synthesised;
    // returning false stops the synthesis.
    using SampleSink = std::function<bool(const std::int16_t* samples, std::size_t count)>;

    EspeakSynthesizer();
    ~EspeakSynthesizer();
    EspeakSynthesizer(const EspeakSynthesizer&) = delete;
    EspeakSynthesizer& operator=(const EspeakSynthesizer&) = delete;

    // False when the library or its data is missing; nothing can be said.
    bool ready() const { return m_rate > 0; }
    int sampleRate() const { return m_rate; }

    // Rate and volume of what is synthesised from now on, in percent of the
    // library's normal ones (175 words a minute, volume 100).
    void setRateVolume(int ratePercent, int volumePercent);

    // Synthesises `text` in `voice`, handing the samples to `sink` block by
    // block; false when the voice is missing or the sink stopped it.
    bool synthesize(const std::string& text, const std::string& voice, const SampleSink& sink);

    // All samples of `text` at once; empty when nothing could be said.
    std::vector<std::int16_t> samplesOf(const std::string& text, const std::string& voice);

private:
    struct Api;
    std::unique_ptr<SharedLibrary> m_library;
    std::unique_ptr<Api> m_api;
    int m_rate = 0;
    std::string m_ctype; // the LC_CTYPE the library chose for itself
    std::string m_voice; // the voice set last, kept by the library
    int m_ratePercent = 100;
    int m_volumePercent = 100;
};
