#include "platform/linux/QtFontChooser.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>

QtFontChooser::QtFontChooser(QWidget* dialogParent, ShownFace shownFace)
    : m_parent(dialogParent), m_shownFace(std::move(shownFace))
{}

std::optional<FontChoice> QtFontChooser::choose(const QString& face, int pointSize)
{
    // A stored face that is not installed is shown in a stand-in: the dialog
    // starts on that stand-in in its regular style, so that OK without a
    // choice keeps what the display already shows.
    const QString standIn = m_shownFace(face, pointSize);
    QFont preset(standIn);
    if (pointSize > 0)
        preset.setPointSize(pointSize);
    const QStringList styles = QFontDatabase::styles(standIn);
    for (const QString& style : styles) {
        const QFont styled = QFontDatabase::font(standIn, style, pointSize > 0 ? pointSize : 12);
        if (styled.weight() == QFont::Normal && !styled.italic()) {
            preset.setStyleName(style);
            break;
        }
    }

    // The widget dialog rather than a desktop one, so the effects can be hidden.
    QFontDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(preset);
    hideEffects(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    const QFont chosen = dialog.selectedFont();
    int chosenSize = chosen.pointSize();
    if (chosenSize <= 0)
        chosenSize = pointSize;
    // The stand-in kept: the stored name stays, whatever size was picked.
    if (chosen.family() == standIn)
        return FontChoice{face, chosenSize};
    return FontChoice{chosen.family(), chosenSize};
}

void QtFontChooser::hideEffects(QFontDialog& dialog)
{
    // The dialog's effects are the check boxes of one group; nothing else in
    // it is a check box. The sample beside it has no height of its own and
    // took the row's height from the effects: it keeps room for a line of
    // text at a large size.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (!group->findChildren<QCheckBox*>().isEmpty())
            group->hide();
        else if (!group->findChildren<QLineEdit*>().isEmpty())
            group->setMinimumHeight(group->fontMetrics().height() * 6);
    }
}
