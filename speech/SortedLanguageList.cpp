#include "speech/SortedLanguageList.h"

#include <algorithm>

bool SortedLanguageList::lessThan(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

QStringList SortedLanguageList::ordered(QStringList entries)
{
    // Inserting after equal entries is exactly a stable sort.
    std::stable_sort(entries.begin(), entries.end(), &lessThan);
    return entries;
}
