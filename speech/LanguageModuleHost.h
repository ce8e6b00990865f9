#pragma once

#include "platform/ModuleLoader.h"

#include <QString>
#include <memory>
#include <mutex>

class MessageBoxes;

// Keeps at most one language module loaded: the one the selected catalogue
// entry names. Loads, switches and unloads run on the user-interface thread;
// the speak worker takes what it needs with loaded(), from any thread, and
// holds the module for as long as its phrase lasts, so that a switch or an
// unload meanwhile lets the module go only once that phrase has ended.
class LanguageModuleHost final
{
public:
    // What a phrase needs of the loaded module; holding it keeps the module
    // loaded.
    struct Loaded
    {
        std::shared_ptr<LoadedModule> module;
        ::SpeakProc speak = nullptr;                 // the time; null without the export
        ::SpeakProc speakDate = nullptr;             // the date; an optional export
        ::SetRateVolumeProc setRateVolume = nullptr; // optional too
    };

    LanguageModuleHost(ModuleLoader& loader, MessageBoxes& messages);
    ~LanguageModuleHost();
    LanguageModuleHost(const LanguageModuleHost&) = delete;
    LanguageModuleHost& operator=(const LanguageModuleHost&) = delete;

    // The module file of a selected entry: its first five characters, blanks
    // included, then ".DLL".
    static QString moduleFileName(const QString& selLangName);

    // Loads the module of `selLangName`; reports a failure and goes on.
    void load(const QString& selLangName);
    // Unloads the current module, then loads the one of `selLangName`.
    void switchTo(const QString& selLangName);
    void unload();

    bool hasModule() const { return m_loaded.module != nullptr; }
    LoadedModule* langModule() const { return m_loaded.module.get(); }
    // Null without a module or without its Speak export.
    ::SpeakProc speakProc() const { return m_loaded.speak; }

    // Any thread: the module loaded now, with its exports.
    Loaded loaded() const;

    // Why the date cannot be said when a module is loaded without
    // SpeakDate, in words a user understands.
    static QString cannotSayTheDate();

private:
    // Any thread may read it under the mutex; only the user-interface thread
    // changes it, so that thread reads it without.
    void replace(Loaded next);

    ModuleLoader& m_loader;
    MessageBoxes& m_messages;
    mutable std::mutex m_mutex;
    Loaded m_loaded; // LangModule and SpeakProc
};
