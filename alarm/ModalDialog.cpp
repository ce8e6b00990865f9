#include "ModalDialog.h"

#include <QScreen>

ModalDialog::ModalDialog(QWidget* parent) : QDialog(parent) {}

int ModalDialog::runModal()
{
    if (m_run)
        return m_run(*this);
    return exec();
}

void ModalDialog::centreOnScreen()
{
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    // Before the first mapping the frame is not known yet; the client size
    // is close enough then.
    const QSize outer = frameGeometry().size();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}
