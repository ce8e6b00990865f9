// Drives the clock's tick timer with the real clock and prints how long after
// each true change of second a tick first saw the new second: how close the
// timer can aim on this machine, without the paint and the X server.
// Usage: bench_lag SOURCE SECONDS, SOURCE "qt" (the toolkit's timer) or
// "timerfd" (the kernel timer the program uses).
// Prints: source, changes seen, ticks per second, median, 90th percentile
// and worst lag in milliseconds, and the longest a plain thread sleeping 1 ms
// at a time overslept meanwhile: a stall of the machine, not of the timer.

#include "bench/Percentile.h"
#include "clock/TickTimer.h"
#include "platform/QtTickSource.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/TimerFdTickSource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

long long microsecondsSinceEpoch()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string source = argc > 1 ? argv[1] : "timerfd";
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;

    // The same clock reading as the main window's timer.
    const SystemClock clock;
    std::unique_ptr<TickSource> wake;
    if (source == "qt")
        wake = std::make_unique<QtTickSource>();
    else
        wake = std::make_unique<TimerFdTickSource>();
    TickTimer timer([&clock] { return clock.sample(); }, std::move(wake));

    std::vector<double> lags;
    long long ticks = 0;
    long long lastSecond = microsecondsSinceEpoch() / 1'000'000;
    QObject::connect(&timer, &TickTimer::timeout, [&] {
        ++ticks;
        const long long now = microsecondsSinceEpoch();
        const long long second = now / 1'000'000;
        if (second != lastSecond) {
            // Measured from the first change after the last second seen, so a
            // second that no tick saw counts as a lag of over a second.
            lags.push_back(static_cast<double>(now - (lastSecond + 1) * 1'000'000) / 1000.0);
            lastSecond = second;
        }
    });
    std::atomic<bool> done = false;
    double stallMs = 0;
    std::thread watchdog([&] {
        using namespace std::chrono;
        while (!done) {
            const auto before = steady_clock::now();
            std::this_thread::sleep_for(milliseconds(1));
            const double overslept =
                duration<double, std::milli>(steady_clock::now() - before).count() - 1.0;
            stallMs = std::max(stallMs, overslept);
        }
    });
    timer.setEnabled(true);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    done = true;
    watchdog.join();

    if (lags.empty()) {
        std::fprintf(stderr, "no change of second seen\n");
        return 1;
    }
    std::printf("source %s changes %zu ticks_per_s %.2f median_ms %.3f p90_ms %.3f worst_ms %.3f"
                " stall_ms %.3f\n",
                source.c_str(), lags.size(), static_cast<double>(ticks) / seconds,
                percentile(lags, 0.5), percentile(lags, 0.9),
                *std::max_element(lags.begin(), lags.end()), stallMs);
    return 0;
}
