// One measured announcement in a fresh process.
//
//   polyhora_bench_speak_once module FILE [CALLS [PAUSE_MS]]
//       loads the module FILE, then for each of CALLS (1) calls of Speak
//       prints "start <CLOCK_MONOTONIC ns> <VmHWM kB>" just before it and
//       "end <Speak ns> <VmHWM kB>" after it returned, with PAUSE_MS (500)
//       between the calls.
//   polyhora_bench_speak_once rss FILE COUNT...
//       loads the module FILE and calls Speak until the largest COUNT,
//       printing "rss <calls> <VmRSS kB>" after each COUNT calls and
//       "rss 0 <VmRSS kB>" before the first.
//   polyhora_bench_speak_once exec PROGRAM [ARG...]
//       runs PROGRAM and prints "exec <peak RSS kB> <wall ns> <wait status>".
//
// Kept free of iostreams and heap use before the readings so that its own
// footprint stays small beside what it measures.
#include "bench/modules/MonotonicClock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long statusKb(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status)) {
        const std::size_t length = std::strlen(field);
        if (std::strncmp(line, field, length) == 0) {
            kb = std::strtol(line + length, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

long highWaterKb()
{
    return statusKb("VmHWM:");
}

void say(const char* text)
{
    const std::size_t length = std::strlen(text);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = write(STDOUT_FILENO, text + done, length - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

using SpeakFn = void (*)();

void* openModule(const char* file, SpeakFn& speak)
{
    void* module = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "speak_once: %s\n", dlerror());
        return nullptr;
    }
    speak = reinterpret_cast<SpeakFn>(dlsym(module, "Speak"));
    if (!speak) {
        std::fprintf(stderr, "speak_once: %s has no Speak\n", file);
        dlclose(module);
        return nullptr;
    }
    return module;
}

int speakModule(const char* file, int calls, int pauseMs)
{
    SpeakFn speak = nullptr;
    void* module = openModule(file, speak);
    if (!module)
        return 2;
    char line[128];
    for (int call = 0; call < calls; ++call) {
        if (call > 0)
            usleep(static_cast<useconds_t>(pauseMs) * 1000);
        const long before = highWaterKb();
        const std::int64_t start = monotonicNs();
        std::snprintf(line, sizeof line, "start %lld %ld\n", static_cast<long long>(start), before);
        say(line);
        speak();
        const std::int64_t took = monotonicNs() - start;
        const long after = highWaterKb();
        std::snprintf(line, sizeof line, "end %lld %ld\n", static_cast<long long>(took), after);
        say(line);
    }
    dlclose(module);
    return 0;
}

int residentAfterSpeaks(const char* file, char** counts, int countArgs)
{
    SpeakFn speak = nullptr;
    void* module = openModule(file, speak);
    if (!module)
        return 2;
    char line[128];
    std::snprintf(line, sizeof line, "rss 0 %ld\n", statusKb("VmRSS:"));
    say(line);
    int done = 0;
    for (int i = 0; i < countArgs; ++i) {
        const int target = std::atoi(counts[i]);
        while (done < target) {
            speak();
            ++done;
        }
        std::snprintf(line, sizeof line, "rss %d %ld\n", done, statusKb("VmRSS:"));
        say(line);
    }
    dlclose(module);
    return 0;
}

int runProgram(char** argv)
{
    const std::int64_t start = monotonicNs();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        execvp(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return 2;
    char line[128];
    std::snprintf(line, sizeof line, "exec %ld %lld %d\n", usage.ru_maxrss,
                  static_cast<long long>(monotonicNs() - start), status);
    say(line);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && argc <= 5 && std::strcmp(argv[1], "module") == 0)
        return speakModule(argv[2], argc > 3 ? std::atoi(argv[3]) : 1,
                           argc > 4 ? std::atoi(argv[4]) : 500);
    if (argc >= 4 && std::strcmp(argv[1], "rss") == 0)
        return residentAfterSpeaks(argv[2], argv + 3, argc - 3);
    if (argc >= 3 && std::strcmp(argv[1], "exec") == 0)
        return runProgram(argv + 2);
    std::fprintf(stderr,
                 "usage: %s module FILE [CALLS [PAUSE_MS]] | rss FILE COUNT... |"
                 " exec PROGRAM [ARG...]\n",
                 argv[0]);
    return 2;
}
