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

#include <algorithm>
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
    // The English module and the command on a running and a suspended sink.
    int firstRuns = 15;
    std::string sleepingSink = "sleepsink";
    std::string fastSink = "fastsink";
    std::vector<int> speakCounts = {1, 100, 300};
    bool table = true; // the table of every language after it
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
    std::fprintf(
        stderr,
        "usage: %s [--runs N] [--modules DIR] [--helper FILE] [--espeak PROGRAM]\n"
        "          [--source MONITOR] [--time HH:MM] [--only LANGUAGE,...]\n"
        "          [--first-runs N] [--sleeping-sink SINK] [--fast-sink SINK] [--table 0|1]\n",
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
        else if (arg == "--first-runs")
            options.firstRuns = std::atoi(value.c_str());
        else if (arg == "--sleeping-sink")
            options.sleepingSink = value;
        else if (arg == "--fast-sink")
            options.fastSink = value;
        else if (arg == "--table")
            options.table = value != "0";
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
    if (options.runs < 1 || options.firstRuns < 1)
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

// ---- The English module and the command, on a running and a suspended sink

// PULSE_SINK for the children started while it lives: where the module and
// the command play.
class ChildrenPlayOn final
{
public:
    explicit ChildrenPlayOn(const std::string& sink) { setenv("PULSE_SINK", sink.c_str(), 1); }
    ~ChildrenPlayOn() { unsetenv("PULSE_SINK"); }
    ChildrenPlayOn(const ChildrenPlayOn&) = delete;
    ChildrenPlayOn& operator=(const ChildrenPlayOn&) = delete;
};

// One way of speaking on one sink, one entry per run: from the start to the
// first loud sample; on a sink that was asleep also from the start to the
// first sample of any kind the sink played (it woke up), and from there to
// the first loud one (the quiet that was heard before the words).
struct Onsets
{
    std::vector<double> first, woke, quiet;
    int failures = 0;
};

struct Speaking
{
    Onsets moduleFirst, moduleLater, command; // running sink
    Onsets sleepingFirst, sleepingLater, sleepingCommand;
    std::vector<double> rssAfter;    // whole helper process, KiB, one per count
    std::optional<double> hwmAfter1; // its peak after one Speak
    std::vector<double> commandPeak; // the command's whole process peak, KiB
};

bool sinkReady(MonitorRecorder& recorder, const std::string& sink, bool asleep)
{
    return asleep ? recorder.waitForSuspended(sink, 10s) : recorder.waitForSilence(150ms, 5s);
}

void noteOnset(Onsets& onsets, MonitorRecorder& recorder, std::int64_t start, bool asleep)
{
    const std::int64_t hit = recorder.waitForSound(3s);
    if (hit == 0 || hit < start) {
        ++onsets.failures;
        return;
    }
    onsets.first.push_back(msBetween(start, hit));
    const std::int64_t woke = recorder.firstData();
    if (asleep && woke >= start && woke <= hit) {
        onsets.woke.push_back(msBetween(start, woke));
        onsets.quiet.push_back(msBetween(woke, hit));
    }
}

std::optional<std::int64_t> startLine(ChildProcess& child)
{
    const std::optional<std::string> line = child.readLine(5s);
    long long start = 0;
    if (!line || std::sscanf(line->c_str(), "start %lld", &start) != 1)
        return std::nullopt;
    return start;
}

// One helper process that loads the module and speaks twice: the first
// Speak after the load, which initialises the synthesiser, and a later one.
void moduleTwice(MonitorRecorder& recorder, const Options& options, const BenchLanguage& language,
                 const std::string& sink, bool asleep, Onsets& first, Onsets& later)
{
    const ChildrenPlayOn playOn(sink);
    // Asleep, the pause leaves the sink time to be suspended again.
    const std::string pauseMs = asleep ? "3000" : "500";
    if (!sinkReady(recorder, sink, asleep)) {
        ++first.failures;
        ++later.failures;
        return;
    }
    recorder.arm();
    ChildProcess child;
    if (!child.start({options.helper.string(), "module",
                      (options.modules / language.moduleFile).string(), "2", pauseMs})) {
        ++first.failures;
        ++later.failures;
        return;
    }
    const std::optional<std::int64_t> start1 = startLine(child);
    if (start1)
        noteOnset(first, recorder, *start1, asleep);
    else
        ++first.failures;
    if (!child.readLine(20s)) {
        ++later.failures;
        return;
    }
    if (asleep) {
        if (!recorder.waitForSuspended(sink, 2800ms)) {
            ++later.failures;
            return;
        }
    } else {
        std::this_thread::sleep_for(150ms);
    }
    const std::int64_t armed = monotonicNs();
    recorder.arm();
    const std::optional<std::int64_t> start2 = startLine(child);
    if (start2 && *start2 > armed)
        noteOnset(later, recorder, *start2, asleep);
    else
        ++later.failures;
    child.wait();
}

void commandOnce(MonitorRecorder& recorder, const Options& options, const BenchLanguage& language,
                 const std::string& sink, bool asleep, Onsets& onsets)
{
    const ChildrenPlayOn playOn(sink);
    const SpokenTime phrase = phraseNow(language);
    if (!sinkReady(recorder, sink, asleep)) {
        ++onsets.failures;
        return;
    }
    recorder.arm();
    const std::int64_t spawned = monotonicNs();
    ChildProcess child;
    if (!child.start({options.espeak, "-v", phrase.voice, phrase.speech})) {
        ++onsets.failures;
        return;
    }
    noteOnset(onsets, recorder, spawned, asleep);
    child.wait();
}

// Resident memory of one process that keeps the module loaded and speaks
// again and again, on a sink that plays faster than real time.
void measureResident(const Options& options, const BenchLanguage& language, Speaking& speaking)
{
    const ChildrenPlayOn playOn(options.fastSink);
    {
        ChildProcess child;
        std::vector<std::string> argv = {options.helper.string(), "rss",
                                         (options.modules / language.moduleFile).string()};
        for (int count : options.speakCounts)
            argv.push_back(std::to_string(count));
        if (child.start(argv)) {
            for (std::size_t i = 0; i <= options.speakCounts.size(); ++i) {
                const std::optional<std::string> line = child.readLine(600s);
                int calls = 0;
                long kb = 0;
                if (!line || std::sscanf(line->c_str(), "rss %d %ld", &calls, &kb) != 2)
                    break;
                if (i > 0)
                    speaking.rssAfter.push_back(double(kb));
            }
        }
    }
    // Peak of a fresh process after one Speak, beside the command's peak.
    for (int run = 0; run < options.runs; ++run) {
        ChildProcess module;
        if (module.start({options.helper.string(), "module",
                          (options.modules / language.moduleFile).string()})) {
            module.readLine(5s);
            const std::optional<std::string> end = module.readLine(20s);
            long long took = 0;
            long after = 0;
            if (end && std::sscanf(end->c_str(), "end %lld %ld", &took, &after) == 2 &&
                (!speaking.hwmAfter1 || static_cast<double>(after) > *speaking.hwmAfter1))
                speaking.hwmAfter1 = double(after);
        }
        const SpokenTime phrase = phraseNow(language);
        ChildProcess command;
        if (command.start({options.helper.string(), "exec", options.espeak, "-v", phrase.voice,
                           phrase.speech})) {
            const std::optional<std::string> line = command.readLine(20s);
            long peak = 0;
            long long wallNs = 0;
            int status = 0;
            if (line &&
                std::sscanf(line->c_str(), "exec %ld %lld %d", &peak, &wallNs, &status) == 3 &&
                status == 0)
                speaking.commandPeak.push_back(double(peak));
        }
    }
}

std::string spread(const std::vector<double>& values, int decimals = 1)
{
    if (values.empty())
        return "-";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return BenchTable::number(BenchTable::median(values), decimals) + " (" +
           BenchTable::number(*low, decimals) + "-" + BenchTable::number(*high, decimals) + ")";
}

void printSpeaking(const Options& options, const BenchLanguage& language, const Speaking& s,
                   const std::string& sleeping)
{
    std::printf("%s module beside the espeak-ng command saying the same phrase: medians "
                "(min-max) of %d runs, by turns.\n\n",
                language.name.c_str(), options.firstRuns);
    std::printf("| Start to first sample (ms) | running sink | suspended sink | suspended: woke "
                "after | suspended: quiet heard |\n|---|---:|---:|---:|---:|\n");
    const auto row = [](const char* name, const Onsets& running, const Onsets& asleep) {
        std::printf("| %s | %s | %s | %s | %s |\n", name, spread(running.first).c_str(),
                    spread(asleep.first).c_str(), spread(asleep.woke).c_str(),
                    spread(asleep.quiet).c_str());
    };
    row("module, first Speak after loading", s.moduleFirst, s.sleepingFirst);
    row("module, later Speak", s.moduleLater, s.sleepingLater);
    row("espeak-ng command", s.command, s.sleepingCommand);
    std::printf("\nStart: the call of Speak in a helper process that loaded the module, or the\n"
                "  start of the command. First sample: the first sample above %d/32767 on the\n"
                "  sink's monitor. Running sink: %s, kept awake by a recorder. Suspended\n"
                "  sink: %s, suspended when idle for 1 s and recorded without keeping it\n"
                "  awake; woke after = start to the first sample of any kind it played;\n"
                "  quiet heard = from there to the first loud sample (silence played before\n"
                "  the words, the phrase's own quiet start included).\n\n",
                MonitorRecorder::Threshold, options.source.c_str(), sleeping.c_str());

    std::printf("| Whole process, resident (KiB) | module | espeak-ng command |\n"
                "|---|---:|---:|\n");
    for (std::size_t i = 0; i < s.rssAfter.size() && i < options.speakCounts.size(); ++i)
        std::printf("| after %d Speak(s), one process | %.0f | |\n", options.speakCounts[i],
                    s.rssAfter[i]);
    // Over the whole run, and without the first speaks, in which the
    // allocator settles.
    for (std::size_t i = 0;
         i + 1 < s.rssAfter.size() && s.rssAfter.size() == options.speakCounts.size(); ++i) {
        const int from = options.speakCounts[i];
        const int to = options.speakCounts.back();
        std::printf("| growth per Speak, %d to %d | %.3f | |\n", from, to,
                    (s.rssAfter.back() - s.rssAfter[i]) / double(to - from));
    }
    std::printf("| peak of a fresh process saying it once (largest of %d; command: median) | %s | "
                "%s |\n",
                options.runs, BenchTable::number(s.hwmAfter1, 0).c_str(),
                BenchTable::number(BenchTable::median(s.commandPeak), 0).c_str());
    std::printf("\nResident: VmRSS of the helper process that loaded the module and speaks on\n"
                "  %s, a sink that plays as fast as it is read; peak: VmHWM of the helper\n"
                "  after one Speak against the command's peak RSS (both whole processes).\n\n",
                options.fastSink.c_str());
    const int failures = s.moduleFirst.failures + s.moduleLater.failures + s.command.failures +
                         s.sleepingFirst.failures + s.sleepingLater.failures +
                         s.sleepingCommand.failures;
    if (failures > 0)
        std::printf("%d run(s) gave no figure and are left out.\n\n", failures);
}

void measureSpeaking(const Options& options, MonitorRecorder& running,
                     const BenchLanguage& language)
{
    MonitorRecorder sleeping;
    std::string error;
    if (!sleeping.start(options.sleepingSink + ".monitor", error, true)) {
        std::fprintf(stderr, "module benchmark: %s; no suspended-sink figures\n", error.c_str());
        return;
    }
    Speaking s;
    const std::string awake = options.source.substr(0, options.source.rfind(".monitor"));
    for (int run = 0; run < options.firstRuns; ++run) {
        std::fprintf(stderr, "speaking: run %d of %d\n", run + 1, options.firstRuns);
        // By turns, so that a drift of the machine hits all alike.
        moduleTwice(running, options, language, awake, false, s.moduleFirst, s.moduleLater);
        commandOnce(running, options, language, awake, false, s.command);
        moduleTwice(sleeping, options, language, options.sleepingSink, true, s.sleepingFirst,
                    s.sleepingLater);
        commandOnce(sleeping, options, language, options.sleepingSink, true, s.sleepingCommand);
    }
    std::fprintf(stderr, "speaking: resident memory over %d speaks\n", options.speakCounts.back());
    measureResident(options, language, s);
    printSpeaking(options, language, s, options.sleepingSink);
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

    for (const BenchLanguage* language : languages) {
        if (language->name == "English")
            measureSpeaking(options, recorder, *language);
    }
    if (!options.table)
        return 0;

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
