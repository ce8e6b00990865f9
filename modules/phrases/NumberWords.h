#pragma once

#include <string>

// 0-59 in words for languages that join the tens and the units into one
// word with nothing between them ("tjugoett", "kaksikymmentäyksi").
inline std::string joinedNumber(const char* const (&ones)[20], const char* const (&tens)[6], int n)
{
    if (n < 20)
        return ones[n];
    std::string word = tens[n / 10];
    if (n % 10 != 0)
        word += ones[n % 10];
    return word;
}
