#include "app/SpeakOnce.h"

#include <QCoreApplication>

#include "platform/MessageBoxes.h"
#include "platform/PolyhoraError.h"
#include "settings_store/SettingsStore.h"
#include "speech/LanguageCatalogue.h"
#include "speech/LanguageModuleHost.h"
#include "speech/SortedLanguageList.h"
#include "speech/SpeakWorker.h"

namespace {

// With no window to put them in, the clock's messages are kept; the first
// one tells the user why nothing was said.
class KeptMessages final : public MessageBoxes
{
public:
    void error(const QString& text) override { keep(text); }
    void errorNoWait(const QString& text) override { keep(text); }
    void applicationError(const QString& text) override { keep(text); }
    QString first;

private:
    void keep(const QString& text)
    {
        if (first.isEmpty())
            first = text;
    }
};

QString noLanguage(const QString& why)
{
    QString line = QCoreApplication::translate("SpeakOnce", "No language loaded");
    if (!why.isEmpty())
        line += QStringLiteral(": ") + why;
    if (!line.endsWith(QLatin1Char('.')) && !line.endsWith(QLatin1Char('!')))
        line += QLatin1Char('.');
    return line;
}

} // namespace

QString SpeakOnce::soundServerMissing(What what)
{
    return what == What::Date
               ? QCoreApplication::translate(
                     "SpeakOnce", "No sound server is running, so the date cannot be spoken.")
               : QCoreApplication::translate(
                     "SpeakOnce", "No sound server is running, so the time cannot be spoken.");
}

SpeakOnce::SpeakOnce(Registry& registry, ModuleLoader& modules, std::function<bool()> soundServerUp,
                     std::chrono::milliseconds limit)
    : m_registry(registry), m_modules(modules), m_soundServerUp(std::move(soundServerUp)),
      m_limit(limit)
{}

SpeakOnce::Result SpeakOnce::run(const QString& catalogueDir, What what)
{
    KeptMessages messages;
    QStringList languages;
    ClockSettings settings;
    WindowPosition position;
    int selected = -1;
    try {
        languages = SortedLanguageList::ordered(LanguageCatalogue::build(catalogueDir, messages));
    } catch (const PolyhoraError& e) {
        return {1, noLanguage(e.message())};
    }
    try {
        SettingsLoadHooks hooks;
        hooks.selectLanguage = [&selected](int32_t index) { selected = index; };
        SettingsStore(m_registry).load(settings, position, hooks);
    } catch (const PolyhoraError&) {
        // A value of the wrong type after SelLang does not matter here; one
        // before it leaves the default selection, as in the clock.
    }
    // An index outside the list selects nothing, as in the clock's list.
    const QString selLangName =
        selected >= 0 && selected < languages.size() ? languages.at(selected) : QString();

    if (selLangName.isEmpty())
        return {1, noLanguage(QCoreApplication::translate(
                       "SpeakOnce", "none is chosen in the clock's language list"))};
    LanguageModuleHost host(m_modules, messages);
    host.load(selLangName);
    const LanguageModuleHost::Loaded language = host.loaded();
    if (!language.speak)
        return {1, noLanguage(messages.first)};
    const ::SpeakProc speak = what == What::Date ? language.speakDate : language.speak;
    if (!speak)
        return {1, LanguageModuleHost::cannotSayTheDate()};
    if (m_soundServerUp && !m_soundServerUp())
        return {1, soundServerMissing(what)};

    // No event loop runs here, so the worker has no bridge to tell anything
    // through; a module still inside Speak past the limit is left loaded.
    SpeakWorker worker(nullptr, host);
    worker.setRateVolume(settings.SpeechRate, settings.SpeechVolume);
    worker.request(what == What::Date ? SpeakWorker::Kind::Date : SpeakWorker::Kind::Time);
    if (worker.finish(m_limit))
        return {};
    return {1, QCoreApplication::translate("SpeakOnce", "Speaking did not finish in time."), true};
}
