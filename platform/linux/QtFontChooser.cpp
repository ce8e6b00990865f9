#include "platform/linux/QtFontChooser.h"

#include "platform/FontChooserDialog.h"

QtFontChooser::QtFontChooser(QWidget* dialogParent, ShownFace shownFace)
    : m_parent(dialogParent), m_shownFace(std::move(shownFace))
{}

std::optional<FontChoice> QtFontChooser::choose(const QString& face, int pointSize)
{
    // A stored face that is not installed is shown in a stand-in: the dialog
    // starts on that stand-in, so that OK without a choice keeps what the
    // display already shows.
    const QString standIn = m_shownFace(face, pointSize);
    FontChooserDialog dialog(m_parent);
    dialog.preset(standIn, pointSize);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    const FontChoice chosen = dialog.choice();
    // The stand-in kept: the stored name stays, whatever size was picked.
    if (chosen.face == standIn)
        return FontChoice{face, chosen.pointSize};
    return chosen;
}
