#pragma once

#include <string>

// One time of day as a language module says it.
struct SpokenTime
{
    std::string text;   // the sentence as it is written, all numbers in words
    std::string speech; // what the synthesiser is given: digits where it reads them better
    std::string voice;  // the espeak-ng voice name
};

// The phrase functions index their word tables by hour and minute, so they
// say nothing for a time that is not on the clock.
constexpr bool isClockTime(int hour, int minute)
{
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}
