#pragma once

class QDialog;

// Runs a dialog modally: shows it, lets it be used, and returns its result
// code once it is closed. The program runs a nested event loop; tests hand in
// a double that acts on the dialog's controls and closes it without one.
class ModalRunner
{
public:
    virtual ~ModalRunner() = default;
    virtual int runModal(QDialog& dialog) = 0;
};
