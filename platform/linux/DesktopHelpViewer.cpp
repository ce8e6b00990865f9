#include "platform/linux/DesktopHelpViewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString DesktopHelpViewer::contentsPage(const QString& helpFile) const
{
    // Only the program's own help file has a manual; the name never becomes
    // part of a path.
    if (helpFile.compare(QLatin1String("Horvex.hlp"), Qt::CaseInsensitive) != 0)
        return {};
    QStringList names;
    if (!m_language.isEmpty())
        names << QStringLiteral("index.%1.html").arg(m_language);
    names << QStringLiteral("index.html");
    for (const QString& dir : m_dirs) {
        for (const QString& name : names) {
            const QFileInfo page(QDir(dir).filePath(name));
            if (page.isFile())
                return page.absoluteFilePath();
        }
    }
    return {};
}

void DesktopHelpViewer::showContents(const QString& helpFile)
{
    const QString page = contentsPage(helpFile);
    if (!page.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void DesktopHelpViewer::openAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        QDesktopServices::openUrl(url);
}
