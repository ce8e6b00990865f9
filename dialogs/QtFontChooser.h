#pragma once

#include "FontChooser.h"

#include <QFont>

class QFontDialog;
class QWidget;

// The font chooser as Qt's own font dialog, without the effects group.
class QtFontChooser final : public FontChooser
{
public:
    // The dialog is shown modal over dialogParent.
    explicit QtFontChooser(QWidget* dialogParent);

    std::optional<FontChoice> choose(const QString& face, int pointSize) override;

    // Hides the underline, strike-out and colour choices of a font dialog.
    static void hideEffects(QFontDialog& dialog);

private:
    QWidget* m_parent;
    QFont m_font;
};
