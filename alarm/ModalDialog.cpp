#include "alarm/ModalDialog.h"

#include "platform/ModalRunner.h"
#include "platform/WindowFonts.h"
#include "platform/WindowPlacement.h"

ModalDialog::ModalDialog(ModalRunner& runner, QWidget* parent) : QDialog(parent), m_runner(runner)
{
    // Laid out for this face and size: a desktop font set later, as a
    // platform theme does once the program runs, must not reach it.
    setFont(WindowFonts::dialogFont());
}

int ModalDialog::runModal()
{
    return m_runner.runModal(*this);
}

void ModalDialog::centreOnScreen()
{
    WindowPlacement::centreOnScreen(*this);
}
