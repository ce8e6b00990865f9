#pragma once

#include <QString>
#include <QStringList>

// Which language each shipped module speaks, by its file name: the catalogue
// names a module by its shown name only, and a shown name may be in any
// language, so the first run finds the desktop's language through the codes
// the build's language list gives (modules/CMakeLists.txt).
class ModuleLanguages final
{
public:
    // The language code ("de") of a module file ("Germa.DLL", any case);
    // empty for a module the table does not know.
    static QString codeOf(const QString& moduleFileName);

    // The entry a first run selects, as a position in entries (the list's
    // texts, in its order): the first of the desktop's languages (best
    // first, as QLocale::uiLanguages() gives them) that a module speaks;
    // else English; else 0.
    static int firstRunEntry(const QStringList& entries, const QStringList& desktopLanguages);
};
