#include "speech/SortedLanguageList.h"

#include <algorithm>

bool SortedLanguageList::lessThan(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

qsizetype SortedLanguageList::insert(const QString& entry)
{
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), entry, &lessThan);
    const qsizetype index = at - m_items.begin();
    m_items.insert(index, entry);
    return index;
}

QStringList SortedLanguageList::ordered(QStringList entries)
{
    // Inserting after equal entries is exactly a stable sort.
    std::stable_sort(entries.begin(), entries.end(), &lessThan);
    return entries;
}
