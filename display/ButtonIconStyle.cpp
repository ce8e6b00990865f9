#include "display/ButtonIconStyle.h"

#include "display/PngImage.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <array>

namespace {

struct ButtonPicture
{
    QStyle::StandardPixmap pixmap;
    // The names the style asks an icon theme for, in its order.
    std::array<const char*, 2> themeNames;
    const char* fileName; // standardbutton-NAME-SIZE.png of Qt's common style
};

// The pictures read here exactly as the style reads them; the style scales
// those of Apply, Yes and No its own way, and keeps them.
constexpr std::array<ButtonPicture, 8> Pictures = {{
    {QStyle::SP_DialogOkButton, {"dialog-ok", nullptr}, "ok"},
    {QStyle::SP_DialogCancelButton, {"dialog-cancel", "process-stop"}, "cancel"},
    {QStyle::SP_DialogHelpButton, {"help-contents", nullptr}, "help"},
    {QStyle::SP_DialogOpenButton, {"folder-open", nullptr}, "open"},
    {QStyle::SP_DialogSaveButton, {"document-save", nullptr}, "save"},
    {QStyle::SP_DialogCloseButton, {"window-close", nullptr}, "close"},
    {QStyle::SP_DialogResetButton, {"edit-clear", nullptr}, "clear"},
    {QStyle::SP_DialogDiscardButton, {"edit-delete", nullptr}, "delete"},
}};

// Whether the style takes the picture from the desktop's icon theme.
bool themed(const ButtonPicture& picture)
{
    if (!QGuiApplication::desktopSettingsAware() || QIcon::themeName().isEmpty())
        return false;
    for (const char* name : picture.themeNames)
        if (name && QIcon::hasThemeIcon(QString::fromLatin1(name)))
            return true;
    return false;
}

} // namespace

ButtonIconStyle::ButtonIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ButtonIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                    const QWidget* widget) const
{
    const ButtonPicture* picture = nullptr;
    for (const ButtonPicture& p : Pictures)
        if (p.pixmap == standardIcon)
            picture = &p;
    if (!picture || themed(*picture))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    QIcon icon;
    for (int size : {16, 32, 128}) {
        const QImage image = PngImage::read(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-%1-%2.png")
                .arg(QString::fromLatin1(picture->fileName))
                .arg(size));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    if (icon.isNull())
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return icon;
}

void ButtonIconStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameGroupBox ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (m_groupBoxFrame.isNull())
        m_groupBoxFrame = QPixmap::fromImage(PngImage::read(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")));
    // As the style places it: below the title, or nearly at the top of a
    // box that has neither title nor check box.
    constexpr int TopGap = 3;
    int top = TopGap;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                      m_groupBoxFrame);
}
