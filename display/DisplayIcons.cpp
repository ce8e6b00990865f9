#include "DisplayIcons.h"

#include "DisplayBitmaps.h"

namespace DisplayIcons {

QIcon appIcon()
{
    initDisplayResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/MAINICON-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/MAINICON-32.png"), QSize(32, 32));
    return icon;
}

QIcon trayIcon()
{
    initDisplayResources();
    return QIcon(QStringLiteral(":/icons/1000.png"));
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

} // namespace DisplayIcons
