#include "display/DisplayIcons.h"

#include "display/DisplayBitmaps.h"

namespace DisplayIcons {

namespace {
// Drawn for each size a panel or notification area asks for, so that none
// is scaled from another.
QIcon sizedIcon(const QString& pattern)
{
    initDisplayResources();
    QIcon icon;
    for (int size : IconSizes)
        icon.addFile(pattern.arg(size), QSize(size, size));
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
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(name), QSize(16, 16), QIcon::Normal);
    icon.addFile(QStringLiteral(":/icons/%1-disabled.png").arg(name), QSize(16, 16),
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
