#include "alarm/ModalDialog.h"

#include "platform/WindowFonts.h"
#include "platform/WindowPlacement.h"

ModalDialog::ModalDialog(QWidget* parent) : QDialog(parent)
{
    // Laid out for this face and size: a desktop font set later, as a
    // platform theme does once the program runs, must not reach it.
    setFont(WindowFonts::dialogFont());
}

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
