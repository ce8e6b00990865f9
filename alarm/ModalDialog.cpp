#include "ModalDialog.h"

#include "WindowPlacement.h"

ModalDialog::ModalDialog(QWidget* parent) : QDialog(parent) {}

int ModalDialog::runModal()
{
    if (m_run)
        return m_run(*this);
    return exec();
}

void ModalDialog::centreOnScreen()
{
    WindowPlacement::centreOnScreen(*this);
}
