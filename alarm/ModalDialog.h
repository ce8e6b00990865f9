#pragma once

#include <QDialog>

class ModalRunner;

// An alarm dialog, run modally by the runner it is given.
class ModalDialog : public QDialog
{
    Q_OBJECT
public:
    // The runner outlives the dialog.
    explicit ModalDialog(ModalRunner& runner, QWidget* parent = nullptr);

    // Shows the dialog modally and returns when it is closed.
    int runModal();

protected:
    // Places the dialog in the middle of its screen.
    void centreOnScreen();

private:
    ModalRunner& m_runner;
};
