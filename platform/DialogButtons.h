#pragma once

class QDialogButtonBox;
class QPushButton;
class QWidget;

// One look for the buttons that close the program's dialogs: text only, as
// the message boxes show them, in the order the desktop's style puts OK and
// Cancel.
namespace DialogButtons {

// Takes the pictures off a button box's buttons; OK and Cancel get O and C
// as their access keys.
void plain(QDialogButtonBox& box);

// True where the desktop puts Cancel before OK (GNOME, macOS).
bool cancelFirst(const QWidget& dialog);

// Two separate OK and Cancel buttons: text only, and swapped between their
// two places when the desktop puts Cancel first.
void placeOkCancel(QPushButton& ok, QPushButton& cancel);

} // namespace DialogButtons
