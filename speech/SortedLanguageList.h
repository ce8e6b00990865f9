#pragma once

#include <QString>
#include <QStringList>

// The order of the language list: alphabetical without regard to case,
// duplicates kept, equal entries in the order they were added.
//
// Comparison: QString::compare with Qt::CaseInsensitive, i.e. the code points
// after simple Unicode case folding, independent of the locale. Accented
// letters therefore sort after the unaccented alphabet ("Zulu" < "Ägypt"
// after folding 'ä' = U+00E4) and punctuation sorts by its code point.
class SortedLanguageList final
{
public:
    static bool lessThan(const QString& a, const QString& b);

    // The list that placing every entry of `entries` in turn after the
    // entries equal to it gives, in O(n log n).
    static QStringList ordered(QStringList entries);
};
