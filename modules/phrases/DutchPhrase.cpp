#include "modules/phrases/DutchPhrase.h"

#include <string>

// The 24-hour form: "Het is vijftien uur eenentwintig", "één" with accents
// when it stands alone.
// Unsure: the hour 0 as "nul uur"; the day starts at 0:00 but no spoken
// example was found.

namespace {

const char* const Ones[] = {"nul",      "één",     "twee",      "drie",     "vier",
                            "vijf",     "zes",     "zeven",     "acht",     "negen",
                            "tien",     "elf",     "twaalf",    "dertien",  "veertien",
                            "vijftien", "zestien", "zeventien", "achttien", "negentien"};
const char* const Tens[] = {"", "", "twintig", "dertig", "veertig", "vijftig"};

std::string number(int n)
{
    if (n < 20)
        return Ones[n];
    const int unit = n % 10;
    if (unit == 0)
        return Tens[n / 10];
    // "en" takes a diaeresis after a vowel: tweeëntwintig, drieëntwintig.
    const std::string units = unit == 1 ? "een" : Ones[unit];
    const std::string joint = (unit == 2 || unit == 3) ? "ën" : "en";
    return units + joint + Tens[n / 10];
}

const char* const Weekdays[] = {"zondag",    "maandag", "dinsdag", "woensdag",
                                "donderdag", "vrijdag", "zaterdag"};
const char* const Months[] = {"januari",   "februari", "maart",    "april",
                              "mei",       "juni",     "juli",     "augustus",
                              "september", "oktober",  "november", "december"};

} // namespace

SpokenTime dutchTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text = "Het is " + number(hour) + " uur";
    if (minute != 0)
        text += " " + number(minute);
    text += ".";
    return {text, text, "nl"};
}

// "Het is vandaag zaterdag twee januari": dates are read with cardinals,
// as they are written ("zaterdag 2 januari"); "de tweede januari" is heard
// too, but less often.
SpokenTime dutchDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string text = std::string("Het is vandaag ") + Weekdays[weekday] + " " +
                             number(day) + " " + Months[month - 1] + ".";
    return {text, text, "nl"};
}
