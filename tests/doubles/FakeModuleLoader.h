#pragma once

#include "platform/ModuleLoader.h"

#include <QHash>
#include <QStringList>
#include <cstring>

// Hands out modules the test registered by name; records loads and unloads.
class FakeModuleLoader final : public ModuleLoader
{
public:
    struct Entry
    {
        SpeakProc speak = nullptr;       // null: a module without the export
        QHash<QByteArray, void*> others; // the optional exports it has
    };

    void add(const QString& fileName, SpeakProc speak) { m_entries.insert(fileName, {speak, {}}); }
    // An optional export (SpeakDate, SetRateVolume) of a module added before.
    void addExport(const QString& fileName, const char* name, void* address)
    {
        m_entries[fileName].others.insert(name, address);
    }

    std::unique_ptr<LoadedModule> load(const QString& fileName) override
    {
        loads << fileName;
        auto it = m_entries.constFind(fileName);
        if (it == m_entries.constEnd())
            return nullptr;
        return std::make_unique<Module>(this, fileName, *it);
    }

    QStringList loads;
    QStringList unloads;
    int loaded = 0;

private:
    class Module final : public LoadedModule
    {
    public:
        Module(FakeModuleLoader* owner, QString name, Entry entry)
            : m_owner(owner), m_name(std::move(name)), m_entry(std::move(entry))
        {
            ++m_owner->loaded;
        }
        ~Module() override
        {
            --m_owner->loaded;
            m_owner->unloads << m_name;
        }
        void* symbol(const char* name) const override
        {
            if (m_entry.speak && std::strcmp(name, "Speak") == 0)
                return reinterpret_cast<void*>(m_entry.speak);
            return m_entry.others.value(name);
        }

    private:
        FakeModuleLoader* m_owner;
        QString m_name;
        Entry m_entry;
    };

    QHash<QString, Entry> m_entries;
};
