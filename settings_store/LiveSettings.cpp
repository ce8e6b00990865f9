/*
 * Compares the settings with a copy taken before the change, so an assignment of equal content
 * emits nothing.
 */
#include "settings_store/LiveSettings.h"

void LiveSettings::edit(const std::function<void(ClockSettings&)>& change)
{
    const ClockSettings before = m_values;
    change(m_values);
    for (const QString& name : SettingsStore::differences(before, m_values))
        emit changed(name);
}
