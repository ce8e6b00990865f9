#pragma once

#include "platform/HelpViewer.h"

#include <QStringList>

// Linux has no viewer for the old help files: the program's HTML manual
// stands for its help file and opens in the desktop's default handler.
class DesktopHelpViewer final : public HelpViewer
{
public:
    // Folders that may hold the manual's index.html, in order; a page in the
    // windows' language (index.de.html) comes before the English one.
    explicit DesktopHelpViewer(QStringList manualDirs, QString language = {})
        : m_dirs(std::move(manualDirs)), m_language(std::move(language))
    {}

    void showContents(const QString& helpFile) override;
    // Only web addresses: anything else could start a program of the
    // desktop's choosing.
    void openAddress(const QString& address) override;

    // The manual page that stands for a help file, or empty.
    QString contentsPage(const QString& helpFile) const;

private:
    QStringList m_dirs;
    QString m_language;
};
