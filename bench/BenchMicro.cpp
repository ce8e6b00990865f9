// Prints what the clock's small operations cost: a tick that finds nothing
// changed, with and without reading the clock, and a settings load and store
// over the registry file. Each figure is the median of several rounds.

#include "clock/ClockTicker.h"
#include "platform/linux/RegistryFile.h"
#include "settings_store/ClockSettings.h"
#include "settings_store/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rounds = 7;

// Median microseconds per call of f over Rounds rounds of `calls` calls.
template <typename F> double medianMicroseconds(int calls, F&& f)
{
    std::vector<double> perCall;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            f();
        perCall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0 / calls);
    }
    std::sort(perCall.begin(), perCall.end());
    return perCall[perCall.size() / 2];
}

void print(const char* name, double microseconds)
{
    std::printf("%s %.4f\n", name, microseconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ClockSettings settings;
    ClockTicker ticker(settings);

    // The same instant every time: nothing changes, as on nine ticks in ten.
    const QDateTime fixed = QDateTime::currentDateTime();
    ticker.startupSample(fixed);
    print("tick_unchanged_us", medianMicroseconds(1'000'000, [&] { ticker.tick(fixed); }));
    // What the window's tick does in full: read the clock, then compare.
    print("tick_with_clock_read_us",
          medianMicroseconds(200'000, [&] { ticker.tick(QDateTime::currentDateTime()); }));

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    RegistryFile registry(dir.filePath(QStringLiteral("registry.reg")));
    SettingsStore store(registry);
    WindowPosition position;
    print("settings_store_us", medianMicroseconds(5, [&] { store.store(settings, position); }));
    ClockSettings loaded;
    WindowPosition loadedPosition;
    print("settings_load_us",
          medianMicroseconds(50, [&] { store.load(loaded, loadedPosition, SettingsLoadHooks{}); }));
    if (!(loaded == settings)) {
        std::fprintf(stderr, "settings did not come back as stored\n");
        return 1;
    }
    return 0;
}
