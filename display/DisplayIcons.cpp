#include "display/DisplayIcons.h"

#include "display/DisplayBitmaps.h"
#include "display/PngImage.h"

#include <QPixmap>

namespace DisplayIcons {

namespace {
// Drawn for each size a panel or notification area asks for, so that none
// is scaled from another.
QIcon sizedIcon(const QString& pattern)
{
    initDisplayResources();
    QIcon icon;
    for (int size : IconSizes)
        icon.addPixmap(QPixmap::fromImage(PngImage::read(pattern.arg(size))));
    return icon;
}
} // namespace

QIcon appIcon()
{
    return sizedIcon(QStringLiteral(":/icons/MAINICON-%1.png"));
}

QIcon trayIcon()
{
    return sizedIcon(QStringLiteral(":/icons/1000-%1.png"));
}

QIcon buttonIcon(const QString& name)
{
    initDisplayResources();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(PngImage::read(QStringLiteral(":/icons/%1.png").arg(name))),
                   QIcon::Normal);
    icon.addPixmap(
        QPixmap::fromImage(PngImage::read(QStringLiteral(":/icons/%1-disabled.png").arg(name))),
        QIcon::Disabled);
    return icon;
}

QString appIconSvgPath()
{
    return QStringLiteral(":/icons/polyhora.svg");
}

QString trayIconSvgPath()
{
    return QStringLiteral(":/icons/polyhora-tray.svg");
}

} // namespace DisplayIcons
