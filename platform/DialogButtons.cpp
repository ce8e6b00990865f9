#include "platform/DialogButtons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>

namespace DialogButtons {

void plain(QDialogButtonBox& box)
{
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    // Not every desktop theme gives the standard buttons an access key.
    if (QPushButton* ok = box.button(QDialogButtonBox::Ok))
        ok->setText(QCoreApplication::translate("DialogButtons", "&OK"));
    if (QPushButton* cancel = box.button(QDialogButtonBox::Cancel))
        cancel->setText(QCoreApplication::translate("DialogButtons", "&Cancel"));
}

bool cancelFirst(const QWidget& dialog)
{
    const int layout = dialog.style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, &dialog);
    return layout == QDialogButtonBox::GnomeLayout || layout == QDialogButtonBox::MacLayout ||
           layout == QDialogButtonBox::AndroidLayout;
}

void placeOkCancel(QPushButton& ok, QPushButton& cancel)
{
    ok.setIcon(QIcon());
    cancel.setIcon(QIcon());
    const bool okLeft = ok.x() < cancel.x();
    if (okLeft == cancelFirst(*ok.window())) {
        const QRect okPlace = ok.geometry();
        ok.setGeometry(cancel.geometry());
        cancel.setGeometry(okPlace);
    }
    // Tab follows the screen.
    if (ok.x() < cancel.x())
        QWidget::setTabOrder(&ok, &cancel);
    else
        QWidget::setTabOrder(&cancel, &ok);
}

} // namespace DialogButtons
