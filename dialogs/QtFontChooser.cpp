#include "QtFontChooser.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>

QtFontChooser::QtFontChooser(QWidget* dialogParent) : m_parent(dialogParent) {}

std::optional<FontChoice> QtFontChooser::choose(const QString& face, int pointSize)
{
    QFont preset = m_font;
    preset.setFamily(face);
    if (pointSize > 0)
        preset.setPointSize(pointSize);

    // The widget dialog rather than a desktop one, so the effects can be hidden.
    QFontDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(preset);
    hideEffects(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    m_font = dialog.selectedFont();
    int chosenSize = m_font.pointSize();
    if (chosenSize <= 0)
        chosenSize = pointSize;
    return FontChoice{m_font.family(), chosenSize};
}

void QtFontChooser::hideEffects(QFontDialog& dialog)
{
    // The dialog's effects are the check boxes of one group; nothing else in
    // it is a check box.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (!group->findChildren<QCheckBox*>().isEmpty())
            group->hide();
    }
}
