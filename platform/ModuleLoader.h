#pragma once

#include <QString>
#include <memory>

extern "C" {
// Speak and SpeakDate.
using SpeakProc = void (*)();
// SetRateVolume: percent of the module's normal rate and volume.
using SetRateVolumeProc = void (*)(int ratePercent, int volumePercent);
}

// One loaded dynamic library; unloaded when the object goes.
class LoadedModule
{
public:
    virtual ~LoadedModule() = default;
    // The address of an export, or null.
    virtual void* symbol(const char* name) const = 0;
};

class ModuleLoader
{
public:
    virtual ~ModuleLoader() = default;
    // Loads a module by its bare file name; null when it cannot be loaded.
    virtual std::unique_ptr<LoadedModule> load(const QString& fileName) = 0;
};
