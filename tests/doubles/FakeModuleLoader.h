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
        SpeakProc speak = nullptr; // null: a module without the export
    };

    void add(const QString& fileName, SpeakProc speak) { m_entries.insert(fileName, {speak}); }

    std::unique_ptr<LoadedModule> load(const QString& fileName) override
    {
        loads << fileName;
        auto it = m_entries.constFind(fileName);
        if (it == m_entries.constEnd())
            return nullptr;
        return std::make_unique<Module>(this, fileName, it->speak);
    }

    QStringList loads;
    QStringList unloads;
    int loaded = 0;

private:
    class Module final : public LoadedModule
    {
    public:
        Module(FakeModuleLoader* owner, QString name, SpeakProc speak)
            : m_owner(owner), m_name(std::move(name)), m_speak(speak)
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
            if (m_speak && std::strcmp(name, "Speak") == 0)
                return reinterpret_cast<void*>(m_speak);
            return nullptr;
        }

    private:
        FakeModuleLoader* m_owner;
        QString m_name;
        SpeakProc m_speak;
    };

    QHash<QString, Entry> m_entries;
};
