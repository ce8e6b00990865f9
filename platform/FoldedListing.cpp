#include "platform/FoldedListing.h"

#include <QStringList>

#include <utility>

FoldedListing::FoldedListing(QString directory, QDir::Filters filters)
    : m_directory(std::move(directory)), m_filters(filters)
{}

std::optional<QString> FoldedListing::find(const QString& name)
{
    if (!m_loaded) {
        const QStringList entries = QDir(m_directory).entryList(m_filters, QDir::Name);
        for (const QString& entry : entries) {
            m_exact.insert(entry);
            // The first in name order wins, so that the choice is stable.
            const QString folded = entry.toCaseFolded();
            if (!m_folded.contains(folded))
                m_folded.insert(folded, entry);
        }
        m_loaded = true;
    }
    if (m_exact.contains(name))
        return name;
    const auto it = m_folded.constFind(name.toCaseFolded());
    if (it == m_folded.constEnd())
        return std::nullopt;
    return *it;
}
