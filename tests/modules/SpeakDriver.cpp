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
#include "platform/linux/DlModuleLoader.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <chrono>
#include <clocale>
#include <cstdio>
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

// Has the module speak `calls` times on threads of its own; false when it
// cannot be loaded, or leaves a thread or a changed locale behind.
bool speakAndUnload(DlModuleLoader& loader, const char* file, int calls,
                    const std::string& ctypeBefore, qsizetype threadsBefore)
{
    auto module = loader.load(QString::fromLocal8Bit(file));
    const auto speak = module ? reinterpret_cast<SpeakProc>(module->symbol("Speak")) : nullptr;
    if (!speak) {
        std::fprintf(stderr, "%s: cannot load or has no Speak\n", file);
        return false;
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
    const bool reload = argc > 1 && std::string(argv[1]) == "--reload";
    const int first = reload ? 2 : 1;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: %s [--reload] MODULE_DIR FILE...\n", argv[0]);
        return 2;
    }
    DlModuleLoader loader(QStringList{QString::fromLocal8Bit(argv[first])});
    // The "C" locale every program starts in; the synthesiser wants another.
    const std::string ctypeBefore = std::setlocale(LC_CTYPE, nullptr);
    const qsizetype threadsBefore = threadCount();
    for (int i = first + 1; i < argc; ++i) {
        if (!speakAndUnload(loader, argv[i], 2, ctypeBefore, threadsBefore))
            return 1;
        if (reload && !speakAndUnload(loader, argv[i], 1, ctypeBefore, threadsBefore))
            return 1;
    }
    return 0;
}
