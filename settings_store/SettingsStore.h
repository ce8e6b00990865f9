#pragma once

#include "ClockSettings.h"

#include <QString>
#include <functional>

class Registry;

// What the load applies to the main window as it goes, in load order.
struct SettingsLoadHooks
{
    std::function<void(int32_t)> setWindowTop;
    std::function<void(int32_t)> setWindowLeft;
    std::function<void(int32_t)> setTimerInterval;
    std::function<void(int32_t)> selectLanguage;
};

// ClockSettings and its persistent form under the current user's hive.
class SettingsStore
{
public:
    static const QString MakerKey;    // "\Software\Quellmark"
    static const QString SettingsKey; // "\Software\Quellmark\Horavox"

    explicit SettingsStore(Registry& registry) : m_registry(registry) {}

    // Whether the settings key exists; creates nothing.
    bool firstRunTest() const;
    // Reads every value in load order. Throws PolyhoraError on a value of
    // the wrong type; the values read before it are already in `settings`.
    void load(ClockSettings& settings, WindowPosition& position, const SettingsLoadHooks& hooks);
    // Writes all values in store order. Throws PolyhoraError on a failure.
    void store(const ClockSettings& settings, const WindowPosition& position);

private:
    Registry& m_registry;
};
