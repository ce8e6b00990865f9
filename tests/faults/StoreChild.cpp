// faults_store_child PATH TAG [ROUNDS]: stores the settings of copy TAG into
// the registry file at PATH, as a closing copy of the program does. With
// ROUNDS 0 it stores forever, so that a test can kill it at any moment.
// A line on standard input starts the stores, so two copies can be started
// first and then let go together.
#include "platform/PolyhoraError.h"
#include "platform/linux/RegistryFile.h"
#include "settings_store/ClockSettings.h"
#include "settings_store/SettingsStore.h"
#include "tests/faults/FaultSettings.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PATH TAG [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int tag = std::atoi(argv[2]);
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 1;
    std::string go;
    std::getline(std::cin, go);

    RegistryFile registry(QString::fromLocal8Bit(argv[1]));
    SettingsStore store(registry);
    try {
        for (int i = 0; rounds == 0 || i < rounds; ++i) {
            // Two alternating sets, so that every store changes every value.
            const int t = rounds == 0 ? tag + i % 2 : tag;
            store.store(FaultSettings::settings(t), FaultSettings::position(t));
        }
    } catch (const PolyhoraError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
