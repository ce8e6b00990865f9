// Starts a program and reports, from the X server's events, when its
// top-level window was mapped and when it first showed its first frame.
// Usage: bench_first_frame TITLE SETTLE_MS -- PROGRAM [ARG...]
//
// Before the fork it listens for every top-level window created; each gets a
// Damage object, so the server reports every drawing into it. The window
// named TITLE is the program's: its MapNotify is the map, and at each damage
// report after it the window's pixels are read, with the time of the report.
// SETTLE_MS after the map the last picture is the settled frame; the first
// frame is the earliest report whose picture is not of one colour (a window's
// background alone) and agrees with it in at least 95% of its pixels (a
// clock's hands or seconds may move in between).
// A window named TITLE that exists already (a dialog made before and hidden)
// is watched from the start, so PROGRAM may also be a command that has a
// running program show a window again (xdotool key ...).
// Prints "pid P map_ms M frame_ms F" and then waits for the program to end,
// exiting with its status, so that the caller can stop it by its pid.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0; // a window may vanish between its creation and our look at it
}

struct Picture
{
    double ms = 0;
    int width = 0;
    int height = 0;
    std::vector<unsigned long> pixels;
};

bool readPicture(Display* dpy, Window window, Picture& picture)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(dpy, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    picture.width = attributes.width;
    picture.height = attributes.height;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    std::size_t i = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels[i++] = XGetPixel(image, x, y) & 0xffffffUL;
    XDestroyImage(image);
    return true;
}

double agreement(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height || a.pixels.empty())
        return 0;
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        same += a.pixels[i] == b.pixels[i];
    return static_cast<double>(same) / static_cast<double>(a.pixels.size());
}

bool oneColour(const Picture& p)
{
    for (unsigned long pixel : p.pixels)
        if (pixel != p.pixels.front())
            return false;
    return true;
}

bool named(Display* dpy, Window window, const std::string& title)
{
    char* name = nullptr;
    if (!XFetchName(dpy, window, &name) || !name)
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

// Every window below `parent` named title, at any depth (a window manager
// keeps a shown window in a frame of its own).
void findNamed(Display* dpy, Window parent, const std::string& title, std::vector<Window>& found)
{
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i) {
        if (named(dpy, children[i], title))
            found.push_back(children[i]);
        findNamed(dpy, children[i], title, found);
    }
    if (children)
        XFree(children);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: %s TITLE SETTLE_MS -- PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const double settleMs = std::atof(argv[2]);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no Damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    std::map<Window, Damage> damages;
    std::vector<Window> existing;
    findNamed(dpy, root, title, existing);
    for (Window w : existing) {
        XSelectInput(dpy, w, StructureNotifyMask);
        damages[w] = XDamageCreate(dpy, w, XDamageReportNonEmpty);
    }
    XSync(dpy, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    const auto sinceStart = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };

    Window window = 0;
    double mapMs = -1;
    std::vector<Picture> pictures;
    const int fd = ConnectionNumber(dpy);
    while (sinceStart() < 20000 && !(window && sinceStart() > mapMs + settleMs)) {
        if (!XPending(dpy)) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(dpy, &event);
        const double ms = sinceStart();
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            const Window w = event.xcreatewindow.window;
            XSelectInput(dpy, w, StructureNotifyMask);
            damages[w] = XDamageCreate(dpy, w, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && !window && damages.count(event.xmap.window) &&
                   named(dpy, event.xmap.window, title)) {
            window = event.xmap.window;
            mapMs = ms;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
            XDamageSubtract(dpy, notify->damage, None, None);
            if (window && notify->drawable == window) {
                Picture picture;
                picture.ms = ms;
                if (readPicture(dpy, window, picture))
                    pictures.push_back(std::move(picture));
            }
        }
    }
    double frameMs = -1;
    for (const Picture& picture : pictures)
        if (!oneColour(picture) && agreement(picture, pictures.back()) >= 0.95) {
            frameMs = picture.ms;
            break;
        }
    for (const auto& [w, damage] : damages)
        XDamageDestroy(dpy, damage);
    XCloseDisplay(dpy);
    std::printf("pid %d map_ms %.1f frame_ms %.1f\n", static_cast<int>(pid), mapMs, frameMs);
    std::fflush(stdout);

    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
