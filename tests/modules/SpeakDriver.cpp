// speak-driver MODULE_DIR FILE...: loads each language module by its file
// name and has it say the time once. Exits 1 when a module or its Speak is
// missing.
#include "DlModuleLoader.h"

#include <QString>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MODULE_DIR FILE...\n", argv[0]);
        return 2;
    }
    DlModuleLoader loader(QStringList{QString::fromLocal8Bit(argv[1])});
    for (int i = 2; i < argc; ++i) {
        const auto module = loader.load(QString::fromLocal8Bit(argv[i]));
        const auto speak = module ? reinterpret_cast<SpeakProc>(module->symbol("Speak")) : nullptr;
        if (!speak) {
            std::fprintf(stderr, "%s: cannot load or has no Speak\n", argv[i]);
            return 1;
        }
        speak();
    }
    return 0;
}
