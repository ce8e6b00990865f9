#pragma once

#include "platform/HelpViewer.h"

#include <QStringList>

// Linux has no viewer for the old help files: the program's HTML manual
// stands for its help file and opens in the desktop's default handler.
class DesktopHelpViewer final : public HelpViewer
{
public:
    // Folders that may hold the manual's index.html, in order.
    explicit DesktopHelpViewer(QStringList manualDirs) : m_dirs(std::move(manualDirs)) {}

    void showContents(const QString& helpFile) override;
    // Only web addresses: anything else could start a program of the
    // desktop's choosing.
    void openAddress(const QString& address) override;

    // The manual page that stands for a help file, or empty.
    QString contentsPage(const QString& helpFile) const;

private:
    QStringList m_dirs;
};
