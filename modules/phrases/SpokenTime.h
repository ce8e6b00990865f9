#pragma once

#include <string>

// One phrase as a language module says it: a time of day, or a date.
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

// The same for the date functions: weekday 0 = Sunday ... 6 = Saturday (as
// struct tm counts them), day 1-31, month 1-12. The year is not said, so the
// 29th of February is always a day of the calendar.
constexpr bool isCalendarDate(int weekday, int day, int month)
{
    constexpr int Days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return weekday >= 0 && weekday <= 6 && month >= 1 && month <= 12 && day >= 1 &&
           day <= Days[month - 1];
}
