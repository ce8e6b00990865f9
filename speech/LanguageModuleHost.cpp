#include "speech/LanguageModuleHost.h"

#include <QCoreApplication>

#include "platform/MessageBoxes.h"

LanguageModuleHost::LanguageModuleHost(ModuleLoader& loader, MessageBoxes& messages)
    : m_loader(loader), m_messages(messages)
{}

LanguageModuleHost::~LanguageModuleHost() = default;

QString LanguageModuleHost::moduleFileName(const QString& selLangName)
{
    return selLangName.left(5) + QStringLiteral(".DLL");
}

void LanguageModuleHost::load(const QString& selLangName)
{
    unload();
    const QString fileName = moduleFileName(selLangName);
    LangModule = m_loader.load(fileName);
    if (!LangModule) {
        m_messages.error(
            QCoreApplication::translate("LanguageModuleHost", "Could not load %1").arg(fileName));
        return;
    }
    SpeakProc = reinterpret_cast<::SpeakProc>(LangModule->symbol("Speak"));
    if (!SpeakProc)
        m_messages.error(
            QCoreApplication::translate("LanguageModuleHost", "Error in %1").arg(fileName));
}

void LanguageModuleHost::switchTo(const QString& selLangName)
{
    unload();
    load(selLangName);
}

void LanguageModuleHost::unload()
{
    SpeakProc = nullptr;
    LangModule.reset();
}
