#pragma once

#include <QString>

// The program's own message boxes. None of them may block a test.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Caption "Error", the text, one OK button, no icon; modal to the whole
    // application; returns when the user has closed it.
    virtual void error(const QString& text) = 0;
    // The same box, but shown without waiting: returns at once.
    virtual void errorNoWait(const QString& text) = 0;
    // The application's error handler: caption "Horavox", an error icon, OK.
    virtual void applicationError(const QString& text) = 0;
};
