#pragma once

#include <QString>
#include <QStringList>

// The order of the language list: alphabetical without regard to case,
// duplicates kept, each new entry placed after the entries equal to it, so
// equal entries stay in the order they were added.
//
// Comparison: QString::compare with Qt::CaseInsensitive, i.e. the code points
// after simple Unicode case folding, independent of the locale. Accented
// letters therefore sort after the unaccented alphabet ("Zulu" < "Ägypt"
// after folding 'ä' = U+00E4) and punctuation sorts by its code point.
class SortedLanguageList final
{
public:
    static bool lessThan(const QString& a, const QString& b);

    // Puts `entry` at its sorted place; returns that place.
    qsizetype insert(const QString& entry);
    const QStringList& items() const { return m_items; }
    void clear() { m_items.clear(); }

    // The list that inserting every entry of `entries` in turn gives, in
    // O(n log n).
    static QStringList ordered(QStringList entries);

private:
    QStringList m_items;
};
