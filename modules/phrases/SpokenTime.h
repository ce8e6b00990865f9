#pragma once

#include <string>

// One time of day as a language module says it.
struct SpokenTime
{
    std::string text;   // the sentence as it is written, all numbers in words
    std::string speech; // what the synthesiser is given: digits where it reads them better
    std::string voice;  // the espeak-ng voice name
};
