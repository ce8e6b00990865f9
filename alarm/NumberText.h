#pragma once

#include <QString>

// A number read from a field as the user typed it.
struct NumberReading
{
    // False for text that is no number, the empty text included.
    bool numeric = false;
    // The number; 0 when the text is no number.
    int value = 0;
};

// Leading blanks are skipped; then come decimal digits with an optional "+"
// or "-", or "$" and hexadecimal digits. Nothing may follow.
NumberReading readNumber(const QString& text);
