// speak-driver MODULE_DIR FILE...: loads each language module by its file
// name, has it say the time twice, each time on a thread of its own as the
// clock does, a second and a half apart so that a recording shows the two
// phrases apart, and unloads it. Exits 1 when a module or its Speak is missing, when a
// thread of the module outlives the call, or when the call changed the
// program's character-type locale.
//
// speak-driver --reload MODULE_DIR FILE...: the same, then loads each module
// once more and has it speak a third time: the synthesiser a module keeps
// between calls must be ended at its unload and made afresh after a reload.
//
// speak-driver --date MODULE_DIR FILE...: each module says the date once,
// through its SpeakDate.
//
// speak-driver --rate-volume RATE VOLUME MODULE_DIR FILE...: each module is
// given RATE and VOLUME through its SetRateVolume and says the time once.
#include "platform/linux/DlModuleLoader.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

using Clock = std::chrono::steady_clock;
using SetRateVolumeProc = void (*)(int, int);

struct Options
{
    bool reload = false;
    const char* exportName = "Speak";
    int calls = 2;
    int rate = 0; // 0: SetRateVolume is not called
    int volume = 0;
};

// Has the module speak `calls` times on threads of its own; false when it
// cannot be loaded, or leaves a thread or a changed locale behind.
bool speakAndUnload(DlModuleLoader& loader, const char* file, const Options& options, int calls,
                    const std::string& ctypeBefore, qsizetype threadsBefore)
{
    auto module = loader.load(QString::fromLocal8Bit(file));
    const auto speak =
        module ? reinterpret_cast<SpeakProc>(module->symbol(options.exportName)) : nullptr;
    if (!speak) {
        std::fprintf(stderr, "%s: cannot load or has no %s\n", file, options.exportName);
        return false;
    }
    if (options.rate != 0) {
        const auto setRateVolume =
            reinterpret_cast<SetRateVolumeProc>(module->symbol("SetRateVolume"));
        if (!setRateVolume) {
            std::fprintf(stderr, "%s: has no SetRateVolume\n", file);
            return false;
        }
        setRateVolume(options.rate, options.volume);
    }
    for (int call = 0; call < calls; ++call) {
        if (call > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        std::thread worker(speak);
        worker.join();
    }
    module.reset();
    // A joined thread can linger in the task list for a moment.
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (threadCount() != threadsBefore && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (threadCount() != threadsBefore) {
        std::fprintf(stderr, "%s: a thread was left running after the unload\n", file);
        return false;
    }
    if (ctypeBefore != std::setlocale(LC_CTYPE, nullptr)) {
        std::fprintf(stderr, "%s: LC_CTYPE was changed\n", file);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    int first = 1;
    const std::string flag = argc > 1 ? argv[1] : "";
    if (flag == "--reload") {
        options.reload = true;
        first = 2;
    } else if (flag == "--date") {
        options.exportName = "SpeakDate";
        options.calls = 1;
        first = 2;
    } else if (flag == "--rate-volume" && argc > 3) {
        options.rate = std::atoi(argv[2]);
        options.volume = std::atoi(argv[3]);
        options.calls = 1;
        first = 4;
    }
    if (argc < first + 2) {
        std::fprintf(stderr,
                     "usage: %s [--reload | --date | --rate-volume RATE VOLUME] MODULE_DIR "
                     "FILE...\n",
                     argv[0]);
        return 2;
    }
    DlModuleLoader loader(QStringList{QString::fromLocal8Bit(argv[first])});
    // The "C" locale every program starts in; the synthesiser wants another.
    const std::string ctypeBefore = std::setlocale(LC_CTYPE, nullptr);
    const qsizetype threadsBefore = threadCount();
    for (int i = first + 1; i < argc; ++i) {
        if (!speakAndUnload(loader, argv[i], options, options.calls, ctypeBefore, threadsBefore))
            return 1;
        if (options.reload &&
            !speakAndUnload(loader, argv[i], options, 1, ctypeBefore, threadsBefore))
            return 1;
    }
    return 0;
}
