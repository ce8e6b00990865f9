#pragma once

#include <QAccessible>

class QWidget;

// Roles that Qt cannot derive for the windows of this unit: a plain widget
// as the main window reads as a filler and a frame as a window of its own,
// which misleads a screen reader's account of where the user is.
class Accessibility final
{
public:
    // Gives the widget the role from now on; call it before the widget is
    // first shown.
    static void setRole(QWidget* widget, QAccessible::Role role);

    // The main window: a window, its top strip a toolbar, the text display a
    // group, the line beside it a separator.
    static void describeMainWindow(QWidget* window);
    // The welcome dialog: the panel around its texts is a group.
    static void describeWelcome(QWidget* dialog);
};
