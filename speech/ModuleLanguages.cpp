#include "speech/ModuleLanguages.h"

#include "speech/LanguageModuleHost.h"
#include "translations/UiLanguage.h"

#include <iterator>

namespace {
struct Entry
{
    const char* moduleFile;
    const char* code;
};
// ISO 639-1 codes, as the desktop's language names them.
constexpr Entry Table[] = {
    {"Czech.DLL", "cs"}, {"Dutch.DLL", "nl"}, {"Engli.DLL", "en"}, {"Finni.DLL", "fi"},
    {"Frenc.DLL", "fr"}, {"Germa.DLL", "de"}, {"Hunga.DLL", "hu"}, {"Itali.DLL", "it"},
    {"Polis.DLL", "pl"}, {"Portu.DLL", "pt"}, {"Russi.DLL", "ru"}, {"Spani.DLL", "es"},
    {"Swedi.DLL", "sv"}, {"Turki.DLL", "tr"},
};
} // namespace

QString ModuleLanguages::codeOf(const QString& moduleFileName)
{
    for (const Entry& e : Table) {
        if (moduleFileName.compare(QLatin1String(e.moduleFile), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(e.code);
    }
    return {};
}

int ModuleLanguages::firstRunEntry(const QStringList& entries, const QStringList& desktopLanguages)
{
    const auto entryOf = [&entries](const QString& code) -> int {
        if (code.isEmpty())
            return -1;
        for (int i = 0; i < entries.size(); ++i) {
            if (codeOf(LanguageModuleHost::moduleFileName(entries.at(i))) == code)
                return i;
        }
        return -1;
    };
    for (const QString& tag : desktopLanguages) {
        if (const int i = entryOf(UiLanguage::codeOf(tag)); i >= 0)
            return i;
    }
    const int english = entryOf(QStringLiteral("en"));
    return english >= 0 ? english : 0;
}
