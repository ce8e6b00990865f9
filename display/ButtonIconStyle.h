#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The application's style, with the standard icons of dialog buttons (OK,
// Cancel...) read by Qt's own PNG decoder. The style would read the same
// pictures with the format left to guess, and the image reader then loads
// every image-format plugin (JPEG, GIF, SVG...) to ask whether it reads PNG:
// several libraries for two buttons. A desktop's icon theme, where it has the
// icon, is used as before.
class ButtonIconStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    // Wraps the style the application would use (nullptr), or base.
    explicit ButtonIconStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    // The Fusion style draws a group box's frame from a picture it reads the
    // same way: drawn here from the picture read by the PNG decoder.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // Read at the first group box drawn.
    mutable QPixmap m_groupBoxFrame;
};
