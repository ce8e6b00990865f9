#pragma once

#include "FakeClock.h"
#include "FakeMessageBoxes.h"
#include "FakeModuleLoader.h"
#include "FakeSound.h"
#include "HelpViewer.h"
#include "MemoryRegistry.h"
#include "Services.h"

class FakeHelpViewer final : public HelpViewer
{
public:
    void showContents(const QString& helpFile) override { opened << helpFile; }
    QStringList opened;
};

// Every double in one place, wired into a Services bundle.
struct FakeServices
{
    FakeClock clock;
    MemoryRegistry registry;
    FakeModuleLoader modules;
    FakeSound sound;
    FakeMessageBoxes messages;
    FakeHelpViewer help;

    Services services()
    {
        Services s;
        s.clock = &clock;
        s.registry = &registry;
        s.modules = &modules;
        s.sound = &sound;
        s.messages = &messages;
        s.help = &help;
        return s;
    }
};
