// One measured announcement in a fresh process.
//
//   polyhora_bench_speak_once module FILE
//       loads the module FILE, then prints
//       "start <CLOCK_MONOTONIC ns> <VmHWM kB>" just before calling Speak and
//       "end <Speak ns> <VmHWM kB>" after it returned.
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

long highWaterKb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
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

int speakModule(const char* file)
{
    void* module = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "speak_once: %s\n", dlerror());
        return 2;
    }
    using SpeakFn = void (*)();
    const auto speak = reinterpret_cast<SpeakFn>(dlsym(module, "Speak"));
    if (!speak) {
        std::fprintf(stderr, "speak_once: %s has no Speak\n", file);
        return 2;
    }
    char line[128];
    const long before = highWaterKb();
    const std::int64_t start = monotonicNs();
    std::snprintf(line, sizeof line, "start %lld %ld\n", static_cast<long long>(start), before);
    say(line);
    speak();
    const std::int64_t took = monotonicNs() - start;
    const long after = highWaterKb();
    std::snprintf(line, sizeof line, "end %lld %ld\n", static_cast<long long>(took), after);
    say(line);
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
    if (argc == 3 && std::strcmp(argv[1], "module") == 0)
        return speakModule(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "exec") == 0)
        return runProgram(argv + 2);
    std::fprintf(stderr, "usage: %s module FILE | exec PROGRAM [ARG...]\n", argv[0]);
    return 2;
}
