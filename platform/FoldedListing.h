#pragma once

#include <QDir>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// Finds a directory's entries by name without regard to case: catalogues and
// module names were written for file systems that ignore case. The directory
// is listed once, at the first look-up, so that many look-ups stay cheap.
class FoldedListing final
{
public:
    explicit FoldedListing(QString directory, QDir::Filters filters = QDir::Files | QDir::Hidden);

    // The actual name of the entry matching `name`: `name` itself when it is
    // listed, otherwise the first in name order that differs only in case.
    std::optional<QString> find(const QString& name);

private:
    QString m_directory;
    QDir::Filters m_filters;
    bool m_loaded = false;
    QHash<QString, QString> m_folded;
    QSet<QString> m_exact;
};
