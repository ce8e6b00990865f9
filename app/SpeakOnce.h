#pragma once

#include <QString>
#include <chrono>
#include <functional>

class ModuleLoader;
class Registry;

// Says the time or the date once without a window: the module of the
// stored language, loaded as the clock loads it, speaks on a thread of its
// own, at the stored rate and volume. Nothing is stored.
class SpeakOnce final
{
public:
    enum class What
    {
        Time,
        Date
    };

    struct Result
    {
        int exitStatus = 0;
        // Empty on success, else one line that says why.
        QString message;
        // The module still speaks past the time limit: it stays loaded, and
        // the process must end without unloading it.
        bool abandoned = false;
    };

    SpeakOnce(Registry& registry, ModuleLoader& modules, std::function<bool()> soundServerUp,
              std::chrono::milliseconds limit);

    // The catalogue is read from `catalogueDir`, as the clock reads it from
    // its working folder.
    Result run(const QString& catalogueDir, What what = What::Time);

    // Why nothing can be said without a sound server.
    static QString soundServerMissing(What what);

private:
    Registry& m_registry;
    ModuleLoader& m_modules;
    std::function<bool()> m_soundServerUp;
    std::chrono::milliseconds m_limit;
};
