#pragma once

#include "settings_store/ClockSettings.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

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
    // Made at static initialisation: not for other statics' initialisers.
    static const QString MakerKey;    // "\Software\Quellmark"
    static const QString SettingsKey; // "\Software\Quellmark\Horavox"

    explicit SettingsStore(Registry& registry) : m_registry(registry) {}

    // True on a first run: the settings key is missing, and not because the
    // settings could not be read. Only looks.
    bool firstRunTest() const;
    // Reads every value in load order, applying the hooks as their values
    // are read. A number setting takes a stored number (REG_DWORD) as well
    // as a text. A value of a type its setting cannot use takes the default;
    // once every value is read, PolyhoraError names them all.
    void load(ClockSettings& settings, WindowPosition& position, const SettingsLoadHooks& hooks);
    // Writes all values in store order. Throws PolyhoraError on a failure.
    // Writes nothing over settings that could not be read. A stored value of
    // a type its setting cannot use keeps its line while the setting keeps
    // the default it took for it, and so does a stored number that is
    // unchanged.
    void store(const ClockSettings& settings, const WindowPosition& position);

    // What the table of stored values says. Every stored name, in store
    // order (the window position's among them).
    static QStringList storedNames();
    // The stored name of a setting; empty for a member that is not stored.
    static QString storedName(bool ClockSettings::*member);
    static QString storedName(int32_t ClockSettings::*member);
    static QString storedName(QString ClockSettings::*member);
    // The stored names of the settings whose values differ, in store order.
    static QStringList differences(const ClockSettings& a, const ClockSettings& b);

private:
    static QString createKeyFailure();
    static QString setDataFailure(const QString& name);
    static QString unusableFailure(const QStringList& names);
    // A failed store in words for the user: `what` failed, why the registry
    // says it did, and that the changes are lost.
    QString storeFailure(const QString& what) const;
    // The value as the field's type; `fallback` when it is missing or does
    // not convert.
    QString read(const QString& name, const QString& fallback) const;
    int32_t read(const QString& name, int32_t fallback) const;
    bool read(const QString& name, bool fallback) const;
    void write(const QString& name, const QString& text);

    Registry& m_registry;
    // The values of a type their setting cannot use, met by the running load.
    mutable QStringList m_unusable;
};
