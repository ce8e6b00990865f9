#include "SettingsStore.h"

#include "Registry.h"

const QString SettingsStore::MakerKey = QStringLiteral("\\Software\\Quellmark");
const QString SettingsStore::SettingsKey = QStringLiteral("\\Software\\Quellmark\\Horavox");

bool SettingsStore::firstRunTest() const
{
    return !m_registry.keyExists(SettingsKey);
}

void SettingsStore::load(ClockSettings&, WindowPosition&, const SettingsLoadHooks&) {}

void SettingsStore::store(const ClockSettings&, const WindowPosition&) {}
