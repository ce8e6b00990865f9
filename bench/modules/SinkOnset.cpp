// What a sink that was suspended loses of the start of a phrase. Each way of
// speaking plays a phrase whose samples are known on a sink the server has
// suspended; the sink's monitor is recorded without keeping the sink awake,
// and the recording is lined up with the synthesised samples: the start
// lost is how much later the phrase's first sound arrives than the rest of
// the recording puts it. 0 means that the sink played the start whole.
//
//   polyhora_bench_sink_onset --sink NAME[=DESCRIPTION] [--sink ...]
//       [--fifo FIFO] [--modules DIR] [--helper FILE] [--espeak PROGRAM]
//       [--runs N]
//
// --fifo after a --sink reads what that pipe sink played from its FIFO, as
// a device gets it, instead of from its monitor.
//
// The ways: the English module as the program calls it (a helper process
// that loads it and calls Speak: its first Speak, which also starts the
// synthesiser, and a later one), the module's sound player in this process
// with no lead-in and with lead-ins of silence, and the espeak-ng command.
// Runs take turns. The table goes to standard output, progress to standard
// error.
#include "bench/modules/BenchLanguage.h"
#include "bench/modules/BenchTable.h"
#include "bench/modules/ChildProcess.h"
#include "bench/modules/MonitorRecorder.h"
#include "bench/modules/MonotonicClock.h"
#include "modules/runtime/EspeakSynthesizer.h"
#include "modules/runtime/PulsePlayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int Rate = MonitorRecorder::SampleRate;
// A sound starts at the first sample above 1% of full scale.
constexpr int Loud = 328;
// The stretch of the phrase lined up with the recording: well after its
// start, so that it is there whatever the start lost.
constexpr int MatchFrom = Rate * 40 / 1000;
constexpr int MatchLength = Rate * 200 / 1000;
// Lead-ins of silence the player is measured with.
const std::vector<int> LeadInsMs = {0, 2, 5, 25};

struct SinkChoice
{
    std::string name;
    std::string description;
    // A pipe sink's FIFO: what it played is read there, as a device would
    // get it, rather than from its monitor.
    std::string fifo;
};

// Reads what a pipe sink writes, all the time, keeping it while asked to.
// The sink times itself by the system clock, so it writes as a device plays.
class PipeCapture final
{
public:
    explicit PipeCapture(const std::string& fifo)
        : m_fifoPath(fifo), m_fd(::open(fifo.c_str(), O_RDONLY | O_CLOEXEC)),
          m_thread([this] { read(); })
    {}
    ~PipeCapture()
    {
        m_stop = true;
        // The sink writes nothing while suspended: a byte of our own ends the wait.
        const int writer = ::open(m_fifoPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            [[maybe_unused]] const ssize_t n = ::write(writer, "\0\0", 2);
            ::close(writer);
        }
        m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PipeCapture(const PipeCapture&) = delete;
    PipeCapture& operator=(const PipeCapture&) = delete;

    bool ok() const { return m_fd >= 0; }
    void start()
    {
        const std::lock_guard lock(m_mutex);
        m_samples.clear();
        m_capturing = true;
    }
    std::vector<std::int16_t> take()
    {
        const std::lock_guard lock(m_mutex);
        m_capturing = false;
        return std::move(m_samples);
    }

private:
    void read()
    {
        std::int16_t block[Rate / 200];
        while (!m_stop && m_fd >= 0) {
            const ssize_t n = ::read(m_fd, block, sizeof block);
            if (n <= 0)
                break;
            const std::lock_guard lock(m_mutex);
            if (m_capturing)
                m_samples.insert(m_samples.end(), block, block + n / 2);
        }
    }

    std::string m_fifoPath;
    int m_fd;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    bool m_capturing = false;
    std::vector<std::int16_t> m_samples;
    std::thread m_thread;
};

struct Options
{
    std::vector<SinkChoice> sinks;
    fs::path modules;
    fs::path helper;
    std::string espeak = "espeak-ng";
    int runs = 15;
};

// Waits until the sink is suspended and starts hearing it; false when it
// did not go to sleep.
using Listen = std::function<bool()>;

// One way of speaking: plays its phrase on the sink named in PULSE_SINK,
// calling Listen just before the phrase that is heard, and returns the
// samples it played, at Rate, or nothing when it failed.
struct Way
{
    std::string name;
    std::function<std::optional<std::vector<std::int16_t>>(const Listen&)> speak;
};

// Linear resampling to Rate: the recording's rate, which the sink's own
// resampling reaches as well.
std::vector<std::int16_t> atRate(const std::vector<std::int16_t>& samples, int rate)
{
    if (rate == Rate || samples.empty())
        return samples;
    const std::size_t count =
        samples.size() * static_cast<std::size_t>(Rate) / static_cast<std::size_t>(rate);
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = double(i) * rate / Rate;
        const auto j = static_cast<std::size_t>(at);
        const double f = at - double(j);
        const double a = samples[std::min(j, samples.size() - 1)];
        const double b = samples[std::min(j + 1, samples.size() - 1)];
        out[i] = static_cast<std::int16_t>(std::lround(a + (b - a) * f));
    }
    return out;
}

std::optional<std::size_t> firstLoud(const std::vector<std::int16_t>& samples, std::size_t from = 0)
{
    for (std::size_t i = from; i < samples.size(); ++i) {
        if (std::abs(samples[i]) >= Loud)
            return i;
    }
    return std::nullopt;
}

// Milliseconds of the phrase's start that the recording lacks, or nothing
// when the two cannot be lined up.
std::optional<double> startLost(const std::vector<std::int16_t>& played,
                                const std::vector<std::int16_t>& heard)
{
    const std::optional<std::size_t> playedStart = firstLoud(played);
    const std::optional<std::size_t> heardStart = firstLoud(heard);
    if (!playedStart || !heardStart)
        return std::nullopt;
    const std::size_t from = *playedStart + MatchFrom;
    if (from + MatchLength > played.size())
        return std::nullopt;
    double playedEnergy = 0;
    for (int i = 0; i < MatchLength; ++i)
        playedEnergy += double(played[from + std::size_t(i)]) * played[from + std::size_t(i)];
    // Where the stretch lies in the recording: looked for from a little
    // before where the heard start puts it (a lost start moves that later)
    // to well after it.
    const long expected = long(*heardStart) + MatchFrom;
    const long low = std::max(0L, expected - Rate * 300 / 1000);
    const long high = std::min(long(heard.size()) - MatchLength, expected + Rate * 100 / 1000);
    double best = 0;
    long bestAt = -1;
    for (long at = low; at <= high; ++at) {
        double dot = 0, energy = 0;
        for (int i = 0; i < MatchLength; ++i) {
            const double h = heard[std::size_t(at + i)];
            dot += h * played[from + std::size_t(i)];
            energy += h * h;
        }
        const double score = energy > 0 ? dot / std::sqrt(energy * playedEnergy) : 0;
        if (score > best) {
            best = score;
            bestAt = at;
        }
    }
    if (bestAt < 0 || best < 0.5)
        return std::nullopt;
    // Where the phrase's start belongs in the recording, against where it was heard.
    const long belongs = bestAt - MatchFrom;
    return double(long(*heardStart) - belongs) * 1000.0 / Rate;
}

SpokenTime phraseNow(const BenchLanguage& language)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return language.phrase(local.tm_hour, local.tm_min);
}

// Samples of a PCM WAV file of 16-bit mono, at Rate.
std::optional<std::vector<std::int16_t>> readWav(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
        return v;
    };
    if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF")
        return std::nullopt;
    int rate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        std::size_t size = u32(at + 4);
        // Written to a pipe, the data chunk's size is left open.
        if (id == "data" && (size == 0 || size > bytes.size() - at - 8))
            size = bytes.size() - at - 8;
        if (id == "fmt " && size >= 16)
            rate = int(u32(at + 12));
        if (id == "data" && rate > 0) {
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(
                    static_cast<unsigned char>(bytes[at + 8 + 2 * i]) |
                    static_cast<unsigned char>(bytes[at + 9 + 2 * i]) << 8);
            return atRate(samples, rate);
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    const fs::path self = fs::read_symlink("/proc/self/exe").parent_path();
    options.modules = self / "../../lib/polyhora";
    options.helper = self / "polyhora_bench_speak_once";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--sink") {
            const std::size_t eq = value.find('=');
            options.sinks.push_back({value.substr(0, eq),
                                     eq == std::string::npos ? value : value.substr(eq + 1),
                                     std::string()});
        } else if (arg == "--fifo" && !options.sinks.empty()) {
            options.sinks.back().fifo = value;
        } else if (arg == "--modules") {
            options.modules = value;
        } else if (arg == "--helper") {
            options.helper = value;
        } else if (arg == "--espeak") {
            options.espeak = value;
        } else if (arg == "--runs") {
            options.runs = std::atoi(value.c_str());
        } else {
            return std::nullopt;
        }
    }
    if (options.sinks.empty() || options.runs < 1 || argc % 2 == 0)
        return std::nullopt;
    return options;
}

std::string spread(const std::vector<double>& values)
{
    if (values.empty())
        return "-";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return BenchTable::number(BenchTable::median(values), 1) + " (" + BenchTable::number(*low, 1) +
           "-" + BenchTable::number(*high, 1) + ")";
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> parsed = parseOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr,
                     "usage: %s --sink NAME[=DESCRIPTION]... [--modules DIR] [--helper FILE]\n"
                     "          [--espeak PROGRAM] [--runs N]\n",
                     argv[0]);
        return 2;
    }
    const Options& options = *parsed;
    const auto found = std::find_if(benchLanguages().begin(), benchLanguages().end(),
                                    [](const BenchLanguage& l) { return l.name == "English"; });
    if (found == benchLanguages().end())
        return 1;
    const BenchLanguage& english = *found;
    EspeakSynthesizer engine;
    if (!engine.ready()) {
        std::fprintf(stderr, "sink onset: the speech library cannot be used\n");
        return 1;
    }
    const fs::path scratch =
        fs::temp_directory_path() / ("polyhora-sink-onset-" + std::to_string(::getpid()) + ".wav");

    using Samples = std::optional<std::vector<std::int16_t>>;
    std::vector<Way> ways;
    // The module in a helper process that loads it and calls Speak `calls`
    // times; the last call is the one heard.
    const auto moduleWay = [&](const std::string& name, int calls) {
        ways.push_back({name, [&, calls](const Listen& listen) -> Samples {
                            const SpokenTime phrase = phraseNow(english);
                            ChildProcess child;
                            if (calls == 1 && !listen())
                                return std::nullopt;
                            if (!child.start({options.helper.string(), "module",
                                              (options.modules / english.moduleFile).string(),
                                              std::to_string(calls), "2500"}))
                                return std::nullopt;
                            for (int call = 1; call <= calls; ++call) {
                                if (call == calls && calls > 1 && !listen())
                                    return std::nullopt;
                                if (!child.readLine(15s) || !child.readLine(20s))
                                    return std::nullopt;
                            }
                            // A run that crossed a minute said another phrase.
                            if (child.wait() != 0 || phraseNow(english).speech != phrase.speech)
                                return std::nullopt;
                            return atRate(engine.samplesOf(phrase.speech, phrase.voice),
                                          engine.sampleRate());
                        }});
    };
    moduleWay(english.name + " module, first Speak after loading", 1);
    moduleWay(english.name + " module, later Speak", 2);
    for (const int leadIn : LeadInsMs) {
        ways.push_back(
            {"its sound player, " + (leadIn == 0
                                         ? std::string("no lead-in")
                                         : std::to_string(leadIn) + " ms lead-in when suspended"),
             [&engine, &english, leadIn](const Listen& listen) -> Samples {
                 const SpokenTime phrase = phraseNow(english);
                 const std::vector<std::int16_t> samples =
                     engine.samplesOf(phrase.speech, phrase.voice);
                 if (samples.empty() || !listen())
                     return std::nullopt;
                 PulsePlayer player;
                 const auto deadline = std::chrono::steady_clock::now() + 10s;
                 if (!player.connect(600ms) || !player.askSink(deadline) ||
                     !player.open(engine.sampleRate(), std::chrono::milliseconds(leadIn)) ||
                     !player.write(samples.data(), samples.size()) || !player.finish(deadline))
                     return std::nullopt;
                 return atRate(samples, engine.sampleRate());
             }});
    }
    ways.push_back({"espeak-ng command", [&](const Listen& listen) -> Samples {
                        const SpokenTime phrase = phraseNow(english);
                        ChildProcess write;
                        ChildProcess play;
                        if (!write.start({options.espeak, "-v", phrase.voice, "-w",
                                          scratch.string(), phrase.speech}) ||
                            write.wait() != 0 || !listen())
                            return std::nullopt;
                        if (!play.start({options.espeak, "-v", phrase.voice, phrase.speech}) ||
                            play.wait() != 0)
                            return std::nullopt;
                        return readWav(scratch);
                    }});

    // lost[sink][way]
    std::vector<std::vector<std::vector<double>>> lost(
        options.sinks.size(), std::vector<std::vector<double>>(ways.size()));
    std::vector<std::vector<int>> failed(options.sinks.size(), std::vector<int>(ways.size(), 0));
    for (std::size_t s = 0; s < options.sinks.size(); ++s) {
        const std::string& sink = options.sinks[s].name;
        MonitorRecorder recorder;
        std::string error;
        if (!recorder.start(sink + ".monitor", error, true)) {
            std::fprintf(stderr, "sink onset: %s\n", error.c_str());
            return 1;
        }
        std::unique_ptr<PipeCapture> pipe;
        if (!options.sinks[s].fifo.empty()) {
            pipe = std::make_unique<PipeCapture>(options.sinks[s].fifo);
            if (!pipe->ok()) {
                std::fprintf(stderr, "sink onset: cannot read %s\n", options.sinks[s].fifo.c_str());
                return 1;
            }
        }
        setenv("PULSE_SINK", sink.c_str(), 1);
        std::fprintf(stderr, "sink onset: %s, %d runs of %zu ways by turns\n", sink.c_str(),
                     options.runs, ways.size());
        for (int run = 0; run < options.runs; ++run) {
            for (std::size_t k = 0; k < ways.size(); ++k) {
                // Each way in each place of the order equally often.
                const std::size_t w = (k + std::size_t(run)) % ways.size();
                const Listen listen = [&] {
                    if (!recorder.waitForSuspended(sink, 10s))
                        return false;
                    if (pipe)
                        pipe->start();
                    else
                        recorder.startCapture();
                    return true;
                };
                const std::optional<std::vector<std::int16_t>> played = ways[w].speak(listen);
                std::this_thread::sleep_for(300ms);
                const std::vector<std::int16_t> heard =
                    pipe ? pipe->take() : recorder.takeCapture();
                const std::optional<double> ms =
                    played ? startLost(*played, heard) : std::optional<double>();
                if (ms)
                    lost[s][w].push_back(*ms);
                else
                    ++failed[s][w];
            }
        }
        unsetenv("PULSE_SINK");
    }
    fs::remove(scratch);

    std::printf("Start of the phrase lost on a sink suspended before each run (ms), median "
                "(min-max) of %d runs by turns:\n\n| way of speaking |",
                options.runs);
    for (const SinkChoice& sink : options.sinks)
        std::printf(" %s |", sink.description.c_str());
    std::printf("\n|---|");
    for (std::size_t s = 0; s < options.sinks.size(); ++s)
        std::printf("---:|");
    std::printf("\n");
    for (std::size_t w = 0; w < ways.size(); ++w) {
        std::printf("| %s |", ways[w].name.c_str());
        for (std::size_t s = 0; s < options.sinks.size(); ++s) {
            std::string cell = spread(lost[s][w]);
            if (failed[s][w] > 0)
                cell += ", " + std::to_string(failed[s][w]) + " not lined up";
            std::printf(" %s |", cell.c_str());
        }
        std::printf("\n");
    }
    std::printf("\nThe sink is recorded without keeping it awake (its monitor, or for a pipe sink\n"
                "the pipe); the recording is lined up with the synthesised samples on %d ms of\n"
                "the phrase from %d ms after its start, and the start lost is how much later\n"
                "than that puts it the first sample above 1%% of full scale arrives. 0 is a\n"
                "whole start; a lead-in of silence is not counted.\n",
                MatchLength * 1000 / Rate, MatchFrom * 1000 / Rate);
    return 0;
}
