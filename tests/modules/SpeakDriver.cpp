// speak-driver MODULE_DIR FILE...: loads each language module by its file
// name, has it say the time twice, each time on a thread of its own as the
// clock does, a second and a half apart so that a recording shows the two
// phrases apart, and unloads it. Exits 1 when a module or its Speak is missing, when a
// thread of the module outlives the call, or when the call changed the
// program's character-type locale.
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MODULE_DIR FILE...\n", argv[0]);
        return 2;
    }
    DlModuleLoader loader(QStringList{QString::fromLocal8Bit(argv[1])});
    // The "C" locale every program starts in; the synthesiser wants another.
    const std::string ctypeBefore = std::setlocale(LC_CTYPE, nullptr);
    const qsizetype threadsBefore = threadCount();
    for (int i = 2; i < argc; ++i) {
        auto module = loader.load(QString::fromLocal8Bit(argv[i]));
        const auto speak = module ? reinterpret_cast<SpeakProc>(module->symbol("Speak")) : nullptr;
        if (!speak) {
            std::fprintf(stderr, "%s: cannot load or has no Speak\n", argv[i]);
            return 1;
        }
        for (int call = 0; call < 2; ++call) {
            if (call > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            std::thread worker(speak);
            worker.join();
        }
        module.reset();
        if (threadCount() != threadsBefore) {
            std::fprintf(stderr, "%s: a thread was left running\n", argv[i]);
            return 1;
        }
        if (ctypeBefore != std::setlocale(LC_CTYPE, nullptr)) {
            std::fprintf(stderr, "%s: LC_CTYPE was changed\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
