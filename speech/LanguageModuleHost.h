#pragma once

#include "platform/ModuleLoader.h"

#include <QString>
#include <memory>

class MessageBoxes;

// Keeps at most one language module loaded: the one the selected catalogue
// entry names. Used only on the user-interface thread; the speak worker reads
// speakProc() while no load, switch or unload can happen (see SpeakStarter).
class LanguageModuleHost final
{
public:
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

    bool hasModule() const { return LangModule != nullptr; }
    LoadedModule* langModule() const { return LangModule.get(); }
    // Null without a module or without its Speak export.
    ::SpeakProc speakProc() const { return SpeakProc; }

private:
    ModuleLoader& m_loader;
    MessageBoxes& m_messages;
    std::unique_ptr<LoadedModule> LangModule;
    ::SpeakProc SpeakProc = nullptr;
};
