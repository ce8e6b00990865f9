#include "EspeakSynthesizer.h"

#include "SharedLibrary.h"

#include <espeak-ng/speak_lib.h>

#include <clocale>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using InitializeFn = int (*)(espeak_AUDIO_OUTPUT, int, const char*, int);
using SetSynthCallbackFn = void (*)(t_espeak_callback*);
using SetVoiceByNameFn = espeak_ERROR (*)(const char*);
using SynthFn = espeak_ERROR (*)(const void*, size_t, unsigned int, espeak_POSITION_TYPE,
                                 unsigned int, unsigned int, unsigned int*, void*);
using TerminateFn = espeak_ERROR (*)();

// espeak_Initialize sets the process's LC_CTYPE; the host program must get
// its own back.
class CtypeGuard final
{
public:
    CtypeGuard()
    {
        const char* current = std::setlocale(LC_CTYPE, nullptr);
        m_saved = current ? current : "C";
    }
    ~CtypeGuard() { std::setlocale(LC_CTYPE, m_saved.c_str()); }
    CtypeGuard(const CtypeGuard&) = delete;
    CtypeGuard& operator=(const CtypeGuard&) = delete;

private:
    std::string m_saved;
};

int collectSamples(short* samples, int count, espeak_EVENT* events)
{
    if (!samples || count <= 0 || !events || !events->user_data)
        return 0;
    auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
    out->insert(out->end(), samples, samples + count);
    return 0;
}

// The speech library loses a little memory at every initialisation, and it
// is unloaded again before the program ends, so the leak checker of a
// sanitizer build could not even name it. Allocations made while it runs
// are not counted there; in other builds this does nothing.
class LibraryLeaksIgnored
{
public:
#if defined(__SANITIZE_ADDRESS__)
    LibraryLeaksIgnored()
    {
        __lsan_disable();
    }
    ~LibraryLeaksIgnored()
    {
        __lsan_enable();
    }
#else
    LibraryLeaksIgnored() = default;
    ~LibraryLeaksIgnored() {} // user-provided, so the guard counts as used
#endif
    LibraryLeaksIgnored(const LibraryLeaksIgnored&) = delete;
    LibraryLeaksIgnored& operator=(const LibraryLeaksIgnored&) = delete;
};

} // namespace

EspeakSynthesizer::Result EspeakSynthesizer::synthesize(const std::string& text,
                                                        const std::string& voice, int leadInMs)
{
    Result result;
    const CtypeGuard ctype;
    const LibraryLeaksIgnored leaks;
    const SharedLibrary lib("libespeak-ng.so.1");
    const auto initialize = lib.get<InitializeFn>("espeak_Initialize");
    const auto setCallback = lib.get<SetSynthCallbackFn>("espeak_SetSynthCallback");
    const auto setVoice = lib.get<SetVoiceByNameFn>("espeak_SetVoiceByName");
    const auto synth = lib.get<SynthFn>("espeak_Synth");
    const auto terminate = lib.get<TerminateFn>("espeak_Terminate");
    if (!initialize || !setCallback || !setVoice || !synth || !terminate)
        return result;

    // Synchronous mode: the samples come back through the callback on this
    // thread, and the library opens no audio device of its own.
    const int rate = initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0)
        return result;

    std::vector<std::int16_t> speech;
    setCallback(&collectSamples);
    if (setVoice(voice.c_str()) == EE_OK) {
        synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
              &speech);
    }
    terminate();

    if (speech.empty())
        return result;
    result.sampleRate = rate;
    result.samples.assign(static_cast<std::size_t>(rate) * leadInMs / 1000, 0);
    result.samples.insert(result.samples.end(), speech.begin(), speech.end());
    return result;
}
