#pragma once

#include "platform/FontChooser.h"

#include <QString>
#include <functional>

class QWidget;

// The font chooser as the program's own dialog, modal over the settings.
class QtFontChooser final : public FontChooser
{
public:
    // The installed face that shows a stored face name (the display knows
    // which face stands in for one that is not installed).
    using ShownFace = std::function<QString(const QString& face, int pointSize)>;

    // The dialog is shown modal over dialogParent.
    QtFontChooser(QWidget* dialogParent, ShownFace shownFace);

    std::optional<FontChoice> choose(const QString& face, int pointSize) override;

private:
    QWidget* m_parent;
    ShownFace m_shownFace;
};
