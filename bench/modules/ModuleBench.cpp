// Figures for the language modules beside the espeak-ng command speaking the
// same phrase: time from the start to the first sample on the sound server,
// synthesis time against spoken length, and peak memory of one announcement.
// Run under a private sound server with a null sink (see run.sh); the table
// goes to standard output, progress to standard error.
#include "bench/modules/BenchLanguage.h"
#include "bench/modules/BenchTable.h"
#include "bench/modules/ChildProcess.h"
#include "bench/modules/MonitorRecorder.h"
#include "bench/modules/MonotonicClock.h"
#include "bench/modules/WavLength.h"
#include "modules/runtime/EspeakSynthesizer.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct Options
{
    int runs = 5;
    int hour = 15;
    int minute = 21;
    fs::path modules;
    fs::path helper;
    std::string espeak = "espeak-ng";
    std::string source = "nullsink.monitor";
    std::vector<std::string> only;
};

// Every figure of one language: one entry per successful run.
struct Figures
{
    std::vector<double> firstModule, firstEspeak;
    std::optional<double> onset; // quiet at the start of the phrase itself
    std::vector<double> synthModule, spokenModule, synthEspeak, spokenEspeak;
    std::vector<double> memDelta, memTotal, memEspeak;
    int silentSpeaks = 0; // memory runs too short to have been heard, left out
    int failures = 0;
};

void usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s [--runs N] [--modules DIR] [--helper FILE] [--espeak PROGRAM]\n"
                 "          [--source MONITOR] [--time HH:MM] [--only LANGUAGE,...]\n",
                 program);
}

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    const fs::path self = fs::read_symlink("/proc/self/exe").parent_path();
    options.modules = self / "../../lib/polyhora";
    options.helper = self / "polyhora_bench_speak_once";
    if (const char* runs = std::getenv("POLYHORA_BENCH_RUNS"))
        options.runs = std::atoi(runs);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--runs")
            options.runs = std::atoi(value.c_str());
        else if (arg == "--modules")
            options.modules = value;
        else if (arg == "--helper")
            options.helper = value;
        else if (arg == "--espeak")
            options.espeak = value;
        else if (arg == "--source")
            options.source = value;
        else if (arg == "--time") {
            if (std::sscanf(value.c_str(), "%d:%d", &options.hour, &options.minute) != 2 ||
                options.hour < 0 || options.hour > 23 || options.minute < 0 || options.minute > 59)
                return std::nullopt;
        } else if (arg == "--only") {
            std::stringstream list(value);
            for (std::string name; std::getline(list, name, ',');)
                options.only.push_back(name);
        } else
            return std::nullopt;
    }
    if (options.runs < 1)
        return std::nullopt;
    return options;
}

double msBetween(std::int64_t from, std::int64_t to)
{
    return double(to - from) / 1e6;
}

// The phrase a module speaking now says.
SpokenTime phraseNow(const BenchLanguage& language)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return language.phrase(local.tm_hour, local.tm_min);
}

// Starts `argv` once the monitor is quiet, with `start` read by `startTime`,
// and returns the time from that start to the first loud sample.
template <typename StartTime>
std::optional<double> firstSample(MonitorRecorder& recorder, const std::vector<std::string>& argv,
                                  StartTime startTime)
{
    if (!recorder.waitForSilence(150ms, 5s))
        return std::nullopt;
    recorder.arm();
    const std::int64_t spawned = monotonicNs();
    ChildProcess child;
    if (!child.start(argv))
        return std::nullopt;
    const std::optional<std::int64_t> start = startTime(child, spawned);
    if (!start)
        return std::nullopt;
    const std::int64_t hit = recorder.waitForSound(3s);
    // Once the first sample is in, the rest of the phrase is not needed.
    child.kill();
    if (hit == 0 || hit < *start)
        return std::nullopt;
    return msBetween(*start, hit);
}

std::optional<double> moduleFirstSample(MonitorRecorder& recorder, const Options& options,
                                        const BenchLanguage& language)
{
    const std::vector<std::string> argv = {options.helper.string(), "module",
                                           (options.modules / language.moduleFile).string()};
    return firstSample(recorder, argv,
                       [](ChildProcess& child, std::int64_t) -> std::optional<std::int64_t> {
                           // The helper reports the clock just before it calls Speak.
                           const std::optional<std::string> line = child.readLine(5s);
                           long long start = 0;
                           if (!line || std::sscanf(line->c_str(), "start %lld", &start) != 1)
                               return std::nullopt;
                           return start;
                       });
}

std::optional<double> espeakFirstSample(MonitorRecorder& recorder, const Options& options,
                                        const BenchLanguage& language)
{
    const SpokenTime phrase = phraseNow(language);
    const std::vector<std::string> argv = {options.espeak, "-v", phrase.voice, phrase.speech};
    return firstSample(
        recorder, argv,
        [](ChildProcess&, std::int64_t spawned) -> std::optional<std::int64_t> { return spawned; });
}

// How long the synthesised phrase stays below the recorder's threshold
// before its first sound: part of every first-sample figure, alike for both.
std::optional<double> phraseOnsetMs(const SpokenTime& phrase)
{
    EspeakSynthesizer synthesizer;
    const std::vector<std::int16_t> samples = synthesizer.samplesOf(phrase.speech, phrase.voice);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) >= MonitorRecorder::Threshold)
            return 1000.0 * double(i) / synthesizer.sampleRate();
    }
    return std::nullopt;
}

void measureSynthesis(const Options& options, const BenchLanguage& language, Figures& figures,
                      const std::string& wavPath)
{
    const SpokenTime phrase = language.phrase(options.hour, options.minute);

    // Library load, initialisation and termination included, as in the
    // command.
    const std::int64_t start = monotonicNs();
    std::vector<std::int16_t> samples;
    int rate = 0;
    {
        EspeakSynthesizer synthesizer;
        samples = synthesizer.samplesOf(phrase.speech, phrase.voice);
        rate = synthesizer.sampleRate();
    }
    const std::int64_t end = monotonicNs();
    if (rate > 0 && !samples.empty()) {
        figures.synthModule.push_back(msBetween(start, end));
        figures.spokenModule.push_back(1000.0 * double(samples.size()) / rate);
    } else {
        ++figures.failures;
    }

    std::remove(wavPath.c_str());
    ChildProcess espeak;
    const std::int64_t spawned = monotonicNs();
    const bool ran =
        espeak.start({options.espeak, "-v", phrase.voice, "-w", wavPath, phrase.speech}) &&
        espeak.wait() == 0;
    const std::int64_t done = monotonicNs();
    const std::optional<WavLength> wav = ran ? WavLength::read(wavPath) : std::nullopt;
    if (wav && wav->frames > 0) {
        figures.synthEspeak.push_back(msBetween(spawned, done));
        figures.spokenEspeak.push_back(1000.0 * wav->seconds());
    } else {
        ++figures.failures;
    }
}

// A run shorter than this cannot have played a phrase: its process found no
// sound server to talk to and its memory figure would be too low.
constexpr std::int64_t HeardNs = 500000000;
// Many clients connecting to the server at the same instant were seen to be
// turned away at once; spread the starts a little.
constexpr auto StartSpacing = 25ms;

// One round of memory figures: every language's module speaks once in a
// fresh helper, all at about the same time (the figures are per process),
// then the espeak-ng command does the same.
void measureMemoryRound(const Options& options, const std::vector<const BenchLanguage*>& languages,
                        std::map<std::string, Figures>& figures)
{
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (const BenchLanguage* language : languages) {
        std::this_thread::sleep_for(StartSpacing);
        children.push_back(std::make_unique<ChildProcess>());
        if (!children.back()->start({options.helper.string(), "module",
                                     (options.modules / language->moduleFile).string()}))
            children.back().reset();
    }
    for (std::size_t i = 0; i < languages.size(); ++i) {
        Figures& f = figures[languages[i]->name];
        ChildProcess* child = children[i].get();
        const std::optional<std::string> started = child ? child->readLine(5s) : std::nullopt;
        const std::optional<std::string> ended = started ? child->readLine(20s) : std::nullopt;
        long long startNs = 0, tookNs = 0;
        long before = 0, after = 0;
        if (!ended || std::sscanf(started->c_str(), "start %lld %ld", &startNs, &before) != 2 ||
            std::sscanf(ended->c_str(), "end %lld %ld", &tookNs, &after) != 2) {
            ++f.failures;
            continue;
        }
        if (tookNs < HeardNs) {
            ++f.silentSpeaks;
            continue;
        }
        f.memDelta.push_back(double(after - before));
        f.memTotal.push_back(double(after));
    }
    children.clear();

    for (const BenchLanguage* language : languages) {
        const SpokenTime phrase = phraseNow(*language);
        std::this_thread::sleep_for(StartSpacing);
        children.push_back(std::make_unique<ChildProcess>());
        if (!children.back()->start({options.helper.string(), "exec", options.espeak, "-v",
                                     phrase.voice, phrase.speech}))
            children.back().reset();
    }
    for (std::size_t i = 0; i < languages.size(); ++i) {
        Figures& f = figures[languages[i]->name];
        ChildProcess* child = children[i].get();
        const std::optional<std::string> line = child ? child->readLine(20s) : std::nullopt;
        long peak = 0;
        long long wallNs = 0;
        int status = 0;
        if (!line || std::sscanf(line->c_str(), "exec %ld %lld %d", &peak, &wallNs, &status) != 3 ||
            status != 0) {
            ++f.failures;
            continue;
        }
        if (wallNs < HeardNs) {
            ++f.silentSpeaks;
            continue;
        }
        f.memEspeak.push_back(double(peak));
    }
}

std::optional<double> ratio(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b || *b == 0)
        return std::nullopt;
    return *a / *b;
}

std::string renderTable(const Options& options, const std::vector<const BenchLanguage*>& languages,
                        std::map<std::string, Figures>& figures)
{
    char synthesisTitle[64];
    std::snprintf(synthesisTitle, sizeof synthesisTitle, "Synthesis of %02d:%02d (ms)",
                  options.hour, options.minute);
    BenchTable table;
    table.addGroup("", {"Language"});
    table.addGroup("First sample (ms)", {"module", "espeak-ng", "ratio", "onset"});
    table.addGroup(synthesisTitle,
                   {"module", "spoken", "x RT", "espeak-ng", "spoken", "x RT", "ratio"});
    table.addGroup("Peak memory (KiB)", {"module +", "total", "espeak-ng", "ratio"});

    using T = BenchTable;
    for (const BenchLanguage* language : languages) {
        Figures& f = figures[language->name];
        const auto firstModule = T::median(f.firstModule);
        const auto firstEspeak = T::median(f.firstEspeak);
        const auto synthModule = T::median(f.synthModule);
        const auto spokenModule = T::median(f.spokenModule);
        const auto synthEspeak = T::median(f.synthEspeak);
        const auto spokenEspeak = T::median(f.spokenEspeak);
        const auto memDelta = T::median(f.memDelta);
        const auto memEspeak = T::median(f.memEspeak);
        table.addRow({language->name, T::number(firstModule, 1), T::number(firstEspeak, 1),
                      T::number(ratio(firstModule, firstEspeak), 2), T::number(f.onset, 1),
                      T::number(synthModule, 1), T::number(spokenModule, 0),
                      T::number(ratio(spokenModule, synthModule), 1), T::number(synthEspeak, 1),
                      T::number(spokenEspeak, 0), T::number(ratio(spokenEspeak, synthEspeak), 1),
                      T::number(ratio(synthModule, synthEspeak), 2), T::number(memDelta, 0),
                      T::number(T::median(f.memTotal), 0), T::number(memEspeak, 0),
                      T::number(ratio(memDelta, memEspeak), 2)});
    }
    return table.render();
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> parsed = parseOptions(argc, argv);
    if (!parsed) {
        usage(argv[0]);
        return 2;
    }
    const Options& options = *parsed;
    std::vector<const BenchLanguage*> languages;
    for (const BenchLanguage& language : benchLanguages()) {
        bool wanted = options.only.empty();
        for (const std::string& name : options.only)
            wanted = wanted || name == language.name;
        if (wanted)
            languages.push_back(&language);
    }
    if (languages.empty()) {
        std::fprintf(stderr, "no language selected\n");
        return 2;
    }
    if (!std::getenv("PULSE_SERVER"))
        std::fprintf(stderr, "warning: PULSE_SERVER is not set; using the default sound server\n");

    MonitorRecorder recorder;
    std::string error;
    if (!recorder.start(options.source, error)) {
        std::fprintf(stderr, "module benchmark: %s\n", error.c_str());
        return 1;
    }

    std::map<std::string, Figures> figures;
    const std::int64_t began = monotonicNs();

    for (const BenchLanguage* language : languages) {
        Figures& f = figures[language->name];
        std::fprintf(stderr, "first sample: %s\n", language->name.c_str());
        f.onset = phraseOnsetMs(phraseNow(*language));
        // Alternate the two so that a drift of the machine hits both alike.
        for (int run = 0; run < options.runs; ++run) {
            if (const auto ms = moduleFirstSample(recorder, options, *language))
                f.firstModule.push_back(*ms);
            else
                ++f.failures;
            if (const auto ms = espeakFirstSample(recorder, options, *language))
                f.firstEspeak.push_back(*ms);
            else
                ++f.failures;
        }
    }

    char wavPath[] = "/tmp/polyhora-modbench-XXXXXX.wav";
    const int wavFd = mkstemps(wavPath, 4);
    if (wavFd < 0) {
        std::fprintf(stderr, "module benchmark: cannot create a temporary file\n");
        return 1;
    }
    close(wavFd);
    for (const BenchLanguage* language : languages) {
        std::fprintf(stderr, "synthesis: %s\n", language->name.c_str());
        for (int run = 0; run < options.runs; ++run)
            measureSynthesis(options, *language, figures[language->name], wavPath);
    }
    std::remove(wavPath);

    for (int run = 0; run < options.runs; ++run) {
        std::fprintf(stderr, "peak memory: round %d of %d\n", run + 1, options.runs);
        measureMemoryRound(options, languages, figures);
    }

    std::printf("Language modules beside the espeak-ng command: medians of %d runs "
                "(%.0f s in all).\n\n",
                options.runs, msBetween(began, monotonicNs()) / 1000.0);
    std::printf("%s\n", renderTable(options, languages, figures).c_str());
    std::printf("First sample: from the call of Speak (module) or the start of the command\n"
                "  (espeak-ng) to the first sample above %d/32767 on %s, recorded in %d ms\n"
                "  fragments; ratio = module / espeak-ng. Both the module and the\n"
                "  command speak the phrase of the current time; onset is the quiet start\n"
                "  of that phrase in the synthesiser's own output (a stop such as the K of\n"
                "  \"Klockan\"), which both figures include.\n"
                "Synthesis: the runtime's synthesizer called in this process (library load,\n"
                "  initialisation and termination included, no lead-in) against\n"
                "  `espeak-ng -w FILE` run as a command; spoken = samples / rate;\n"
                "  x RT = spoken / synthesis time; ratio = module / espeak-ng time. The\n"
                "  command's file ends in about 0.3 s of silence the runtime's samples lack.\n"
                "Peak memory: module + = VmHWM of a fresh process after Speak minus before it\n"
                "  (module already loaded), total = its VmHWM after; espeak-ng = peak RSS of\n"
                "  the command speaking to the same sink; ratio = module + / espeak-ng.\n",
                MonitorRecorder::Threshold, options.source.c_str(), MonitorRecorder::FragmentMs);

    int failures = 0, silent = 0;
    for (const BenchLanguage* language : languages) {
        failures += figures[language->name].failures;
        silent += figures[language->name].silentSpeaks;
    }
    if (failures > 0)
        std::printf("\n%d run(s) gave no figure and are left out of the medians.\n", failures);
    if (silent > 0)
        std::printf("%d memory run(s) ended too soon to have been heard and are left out.\n",
                    silent);
    return 0;
}
