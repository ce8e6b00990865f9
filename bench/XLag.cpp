// Display lag as the X server sees it: how long after each true change of
// second (the system clock) a window's contents were changed.
// Usage: bench_x_lag TITLE SECONDS
//
// The window named TITLE gets a Damage object; the first damage report in
// each second, timed by the system clock as it arrives, gives that second's
// lag. A second that shows no change counts as missed. A watchdog thread
// sleeps 1 ms at a time and reports its longest oversleep: a stall of the
// machine, not of the clock watched. Prints "title T seconds N seen S
// median_ms M p90_ms P worst_ms W stall_ms X late_ms L..." where L lists the
// lags above 5 ms with the watchdog's longest stall in that second.

#include "bench/Percentile.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

long long usNow()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

Window findViewable(Display* dpy, Window parent, const std::string& title, int depth)
{
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(dpy, children[i], &name) && name) {
            XWindowAttributes attributes;
            if (title == name && XGetWindowAttributes(dpy, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
        if (!found && depth > 0)
            found = findViewable(dpy, children[i], title, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE SECONDS\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int seconds = std::atoi(argv[2]);
    Display* dpy = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "no X display with the Damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window window = findViewable(dpy, DefaultRootWindow(dpy), title, 2);
    if (!window) {
        std::fprintf(stderr, "no window %s\n", title.c_str());
        return 1;
    }
    const Damage damage = XDamageCreate(dpy, window, XDamageReportNonEmpty);
    XSync(dpy, False);
    // Reports of what was drawn before we looked are not lags.
    while (XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
    }
    XDamageSubtract(dpy, damage, None, None);

    std::atomic<bool> done = false;
    std::mutex stallLock;
    std::map<long long, double> stallBySecond; // longest oversleep in each second
    std::thread watchdog([&] {
        using namespace std::chrono;
        while (!done) {
            const auto before = steady_clock::now();
            std::this_thread::sleep_for(milliseconds(1));
            const double overslept =
                duration<double, std::milli>(steady_clock::now() - before).count() - 1.0;
            const std::lock_guard<std::mutex> lock(stallLock);
            double& worst = stallBySecond[usNow() / 1'000'000];
            worst = std::max(worst, overslept);
        }
    });

    const long long first = usNow() / 1'000'000 + 1;
    const long long last = first + seconds;
    std::map<long long, double> lagBySecond;
    const int fd = ConnectionNumber(dpy);
    while (usNow() / 1'000'000 < last) {
        if (!XPending(dpy)) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(dpy, &event);
        const long long at = usNow();
        if (event.type != damageEvent + XDamageNotify)
            continue;
        XDamageSubtract(dpy, damage, None, None);
        const long long second = at / 1'000'000;
        if (second >= first && !lagBySecond.count(second))
            lagBySecond[second] = static_cast<double>(at % 1'000'000) / 1000.0;
    }
    done = true;
    watchdog.join();
    XDamageDestroy(dpy, damage);
    XCloseDisplay(dpy);

    std::vector<double> lags;
    double stall = 0;
    std::string late;
    for (const auto& [second, lag] : lagBySecond) {
        lags.push_back(lag);
        const double stalled = std::max(stallBySecond[second], stallBySecond[second - 1]);
        if (lag > 5.0) {
            char text[64];
            std::snprintf(text, sizeof text, "%s%.1f/%.1f", late.empty() ? "" : ",", lag, stalled);
            late += text;
        }
    }
    for (const auto& [second, s] : stallBySecond)
        stall = std::max(stall, s);
    if (lags.empty()) {
        std::printf("title %s seconds %d seen 0\n", title.c_str(), seconds);
        return 1;
    }
    std::printf("title %s seconds %d seen %zu median_ms %.3f p90_ms %.3f worst_ms %.3f stall_ms "
                "%.3f late_ms %s\n",
                title.c_str(), seconds, lags.size(), percentile(lags, 0.5), percentile(lags, 0.9),
                *std::max_element(lags.begin(), lags.end()), stall,
                late.empty() ? "-" : late.c_str());
    return 0;
}
