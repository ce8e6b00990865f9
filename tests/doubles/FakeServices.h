#pragma once

#include "platform/HelpViewer.h"
#include "platform/Services.h"
#include "platform/linux/EventFdWake.h"
#include "tests/doubles/FakeClock.h"
#include "tests/doubles/FakeFileChooser.h"
#include "tests/doubles/FakeMessageBoxes.h"
#include "tests/doubles/FakeModalRunner.h"
#include "tests/doubles/FakeModuleLoader.h"
#include "tests/doubles/FakeShellIcon.h"
#include "tests/doubles/FakeSound.h"
#include "tests/doubles/MemoryRegistry.h"

class FakeHelpViewer final : public HelpViewer
{
public:
    void showContents(const QString& helpFile) override { opened << helpFile; }
    void openAddress(const QString& address) override { addresses << address; }
    QStringList opened;
    QStringList addresses;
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
    FakeFileChooser files;
    FakeModalRunner modal;
    // The shell the main window asked for, owned by the window.
    FakeShellIcon* shell = nullptr;

    Services services()
    {
        Services s;
        s.clock = &clock;
        s.registry = &registry;
        s.modules = &modules;
        s.sound = &sound;
        s.messages = &messages;
        s.help = &help;
        s.files = &files;
        s.modal = &modal;
        // The real wake-up: the worker's calls must reach the window's thread.
        s.makeUiWake = [] { return std::make_unique<EventFdWake>(); };
        s.makeShellIcon = [this](QWidget*) {
            auto made = std::make_unique<FakeShellIcon>();
            shell = made.get();
            return std::unique_ptr<ShellIcon>(std::move(made));
        };
        return s;
    }
};
