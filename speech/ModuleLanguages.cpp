#include "speech/ModuleLanguages.h"

#include "modules/BuiltLanguages.h"

#include "speech/LanguageModuleHost.h"
#include "translations/UiLanguage.h"

#include <iterator>

QString ModuleLanguages::codeOf(const QString& moduleFileName)
{
    for (const BuiltLanguage& language : BuiltLanguages) {
        if (moduleFileName.compare(QLatin1String(language.moduleFile), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(language.code);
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
