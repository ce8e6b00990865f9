#include "modules/runtime/EspeakSynthesizer.h"

#include "modules/runtime/SharedLibrary.h"

#include <espeak-ng/speak_lib.h>

#include <clocale>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Length of the blocks the library hands over: short, so that the first one
// reaches the sound server soon after the call.
constexpr int BlockMs = 20;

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

// The speech library loses a little memory at its initialisation, and it is
// unloaded again before the program ends, so the leak checker of a
// sanitizer build could not even name it. Allocations made while it runs
// are not counted there; in other builds this does nothing.
class LibraryLeaksIgnored final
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

int deliverSamples(short* samples, int count, espeak_EVENT* events)
{
    if (!samples || count <= 0 || !events || !events->user_data)
        return 0;
    const auto& sink = *static_cast<const EspeakSynthesizer::SampleSink*>(events->user_data);
    // Non-zero asks the library to stop.
    return sink(samples, static_cast<std::size_t>(count)) ? 0 : 1;
}

} // namespace

struct EspeakSynthesizer::Api
{
    int (*initialize)(espeak_AUDIO_OUTPUT, int, const char*, int) = nullptr;
    void (*setCallback)(t_espeak_callback*) = nullptr;
    espeak_ERROR (*setVoice)(const char*) = nullptr;
    espeak_ERROR (*setParameter)(espeak_PARAMETER, int, int) = nullptr;
    espeak_ERROR (*synth)(const void*, size_t, unsigned int, espeak_POSITION_TYPE, unsigned int,
                          unsigned int, unsigned int*, void*) = nullptr;
    espeak_ERROR (*terminate)() = nullptr;

    template <typename Fn> static bool find(const SharedLibrary& library, const char* name, Fn& fn)
    {
        fn = library.get<Fn>(name);
        return fn != nullptr;
    }
};

EspeakSynthesizer::EspeakSynthesizer()
{
    const CtypeGuard ctype;
    const LibraryLeaksIgnored leaks;
    m_library = std::make_unique<SharedLibrary>("libespeak-ng.so.1");
    if (!m_library->isLoaded())
        return;
    auto api = std::make_unique<Api>();
    if (!Api::find(*m_library, "espeak_Initialize", api->initialize) ||
        !Api::find(*m_library, "espeak_SetSynthCallback", api->setCallback) ||
        !Api::find(*m_library, "espeak_SetVoiceByName", api->setVoice) ||
        !Api::find(*m_library, "espeak_SetParameter", api->setParameter) ||
        !Api::find(*m_library, "espeak_Synth", api->synth) ||
        !Api::find(*m_library, "espeak_Terminate", api->terminate))
        return;
    // Synchronous mode: the samples come back through the callback on the
    // calling thread, and the library opens no audio device of its own.
    const int rate =
        api->initialize(AUDIO_OUTPUT_SYNCHRONOUS, BlockMs, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0)
        return;
    api->setCallback(&deliverSamples);
    const char* chosen = std::setlocale(LC_CTYPE, nullptr);
    m_ctype = chosen ? chosen : "C";
    m_rate = rate;
    m_api = std::move(api);
}

EspeakSynthesizer::~EspeakSynthesizer()
{
    const CtypeGuard ctype;
    const LibraryLeaksIgnored leaks;
    if (m_api)
        m_api->terminate();
    // Closed while the leak guard is still up: the library frees its data.
    m_library.reset();
}

void EspeakSynthesizer::setRateVolume(int ratePercent, int volumePercent)
{
    m_ratePercent = ratePercent;
    m_volumePercent = volumePercent;
}

bool EspeakSynthesizer::synthesize(const std::string& text, const std::string& voice,
                                   const SampleSink& sink)
{
    if (!ready())
        return false;
    const CtypeGuard ctype;
    const LibraryLeaksIgnored leaks;
    // The library reads the text as it did right after its initialisation.
    std::setlocale(LC_CTYPE, m_ctype.c_str());
    if (voice != m_voice) {
        if (m_api->setVoice(voice.c_str()) != EE_OK)
            return false;
        m_voice = voice;
    }
    // Set before every phrase: choosing a voice may set its own. Above the
    // library's nominal 450 words a minute it speeds the sound up instead.
    m_api->setParameter(espeakRATE, (espeakRATE_NORMAL * m_ratePercent + 50) / 100, 0);
    m_api->setParameter(espeakVOLUME, m_volumePercent, 0);
    bool stopped = false;
    const SampleSink guarded = [&](const std::int16_t* samples, std::size_t count) {
        stopped = stopped || !sink(samples, count);
        return !stopped;
    };
    const espeak_ERROR error =
        m_api->synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     const_cast<SampleSink*>(&guarded));
    return error == EE_OK && !stopped;
}

std::vector<std::int16_t> EspeakSynthesizer::samplesOf(const std::string& text,
                                                       const std::string& voice)
{
    std::vector<std::int16_t> samples;
    synthesize(text, voice, [&](const std::int16_t* block, std::size_t count) {
        samples.insert(samples.end(), block, block + count);
        return true;
    });
    return samples;
}
