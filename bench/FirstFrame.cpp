// Starts a program and reports when its top-level window first showed its
// first frame. Usage: bench_first_frame TITLE SETTLE_MS -- PROGRAM [ARG...]
//
// From just before fork(), it polls the X server every millisecond: first
// for a viewable window named TITLE ("map"), then for that window's pixels,
// keeping each distinct picture with the time it was first read. After
// SETTLE_MS past the map, the last picture is taken as the settled frame, and
// the first frame is the earliest picture that agrees with it in at least 95%
// of its pixels (a clock's hands or seconds may move in between).
// Prints "pid P map_ms M frame_ms F" and then waits for the program to end,
// exiting with its status, so that the caller can stop it by its pid.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0; // a window may vanish or unmap between the look-up and the read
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
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(dpy);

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
    while (sinceStart() < 20000) {
        if (!window) {
            window = findViewable(dpy, root, title, 2);
            if (window)
                mapMs = sinceStart();
        }
        if (window) {
            Picture picture;
            picture.ms = sinceStart();
            if (readPicture(dpy, window, picture) &&
                (pictures.empty() || pictures.back().pixels != picture.pixels))
                pictures.push_back(std::move(picture));
            if (sinceStart() > mapMs + settleMs)
                break;
        }
        usleep(1000);
    }
    double frameMs = -1;
    if (!pictures.empty()) {
        for (const Picture& picture : pictures)
            if (agreement(picture, pictures.back()) >= 0.95) {
                frameMs = picture.ms;
                break;
            }
    }
    XCloseDisplay(dpy);
    std::printf("pid %d map_ms %.1f frame_ms %.1f\n", static_cast<int>(pid), mapMs, frameMs);
    std::fflush(stdout);

    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
