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
    Loaded next;
    next.module = m_loader.load(fileName);
    if (!next.module) {
        m_messages.error(
            QCoreApplication::translate("LanguageModuleHost", "Could not load %1").arg(fileName));
        return;
    }
    next.speak = reinterpret_cast<::SpeakProc>(next.module->symbol("Speak"));
    next.speakDate = reinterpret_cast<::SpeakProc>(next.module->symbol("SpeakDate"));
    next.setRateVolume =
        reinterpret_cast<::SetRateVolumeProc>(next.module->symbol("SetRateVolume"));
    const bool speaks = next.speak != nullptr;
    replace(std::move(next));
    if (!speaks)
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
    replace({});
}

QString LanguageModuleHost::cannotSayTheDate()
{
    return QCoreApplication::translate("LanguageModuleHost",
                                       "This language module cannot say the date.");
}

LanguageModuleHost::Loaded LanguageModuleHost::loaded() const
{
    const std::lock_guard lock(m_mutex);
    return m_loaded;
}

void LanguageModuleHost::replace(Loaded next)
{
    {
        const std::lock_guard lock(m_mutex);
        std::swap(m_loaded, next);
    }
    // The old module goes here, outside the lock, unless a phrase still
    // holds it.
}
