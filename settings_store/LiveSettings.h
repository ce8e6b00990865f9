#pragma once

#include "settings_store/ClockSettings.h"
#include "settings_store/SettingsStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <utility>

// The settings while the program runs, with one owner. Everything reads them
// through values() and changes them through set() or edit(), which emit
// changed once for each value whose content changed, named by its stored
// name, in store order. Nothing here touches the settings file: the program
// reads and writes it through SettingsStore at its own moments.
class LiveSettings final : public QObject
{
    Q_OBJECT
public:
    explicit LiveSettings(QObject* parent = nullptr) : QObject(parent) {}

    const ClockSettings& values() const { return m_values; }

    template <class T, class V> void set(T ClockSettings::*member, V&& value)
    {
        edit([&](ClockSettings& s) { s.*member = std::forward<V>(value); });
    }
    // Several changes as one: the signals follow once all are made.
    void edit(const std::function<void(ClockSettings&)>& change);
    // The load at start: fills the values before anything shows them, so
    // nothing is told.
    void fill(const std::function<void(ClockSettings&)>& read) { read(m_values); }

    // Runs f, in context's thread and life, after each change of one value.
    template <class T, class F>
    QMetaObject::Connection onChange(T ClockSettings::*member, const QObject* context, F f) const
    {
        return connect(this, &LiveSettings::changed, context,
                       [name = SettingsStore::storedName(member), f](const QString& changed) {
                           if (changed == name)
                               f();
                       });
    }

signals:
    void changed(const QString& storedName);

private:
    ClockSettings m_values;
};
