#pragma once

#include "FontChooser.h"

#include <QString>

class QFontDialog;
class QWidget;

// The font chooser as Qt's own font dialog, without the effects group.
class QtFontChooser final : public FontChooser
{
public:
    // The dialog is shown modal over dialogParent.
    explicit QtFontChooser(QWidget* dialogParent);

    std::optional<FontChoice> choose(const QString& face, int pointSize) override;

    // Hides the underline, strike-out and colour choices of a font dialog
    // and keeps its sample visible.
    static void hideEffects(QFontDialog& dialog);
    // The installed face that shows a stored face name: the name itself
    // when it is installed, otherwise the one that stands in for it.
    static QString shownFace(const QString& face, int pointSize);

private:
    QWidget* m_parent;
};
