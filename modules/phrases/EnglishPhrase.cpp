#include "modules/phrases/EnglishPhrase.h"

#include <string>

// The talking-clock form: twelve-hour time with a.m./p.m., minutes below ten
// as "oh five". Midnight and noon are named: "twelve a.m." is widely
// misunderstood.

namespace {

const char* const Ones[] = {"zero",    "one",     "two",       "three",    "four",
                            "five",    "six",     "seven",     "eight",    "nine",
                            "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                            "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const Tens[] = {"", "", "twenty", "thirty", "forty", "fifty"};

std::string number(int n)
{
    if (n < 20)
        return Ones[n];
    std::string word = Tens[n / 10];
    if (n % 10 != 0)
        word += std::string("-") + Ones[n % 10];
    return word;
}

const char* const Weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                "Thursday", "Friday", "Saturday"};
const char* const Months[] = {"January",   "February", "March",    "April",
                              "May",       "June",     "July",     "August",
                              "September", "October",  "November", "December"};
const char* const OrdinalOnes[] = {
    "",           "first",     "second",    "third",       "fourth",     "fifth",     "sixth",
    "seventh",    "eighth",    "ninth",     "tenth",       "eleventh",   "twelfth",   "thirteenth",
    "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};

// 1-31 as an ordinal: "twentieth", "twenty-first".
std::string ordinal(int n)
{
    if (n < 20)
        return OrdinalOnes[n];
    if (n % 10 == 0)
        return n == 20 ? "twentieth" : "thirtieth";
    return std::string(Tens[n / 10]) + "-" + OrdinalOnes[n % 10];
}

} // namespace

SpokenTime englishTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text;
    if (minute == 0 && hour == 0) {
        text = "It's midnight.";
    } else if (minute == 0 && hour == 12) {
        text = "It's twelve noon.";
    } else {
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        text = "It's " + number(hour12);
        if (minute > 0 && minute < 10)
            text += std::string(" oh ") + Ones[minute];
        else if (minute >= 10)
            text += " " + number(minute);
        text += hour < 12 ? " a.m." : " p.m.";
    }
    return {text, text, "en"};
}

// British order, as the voice is British: "Saturday, the second of January".
SpokenTime englishDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string text = std::string("Today is ") + Weekdays[weekday] + ", the " +
                             ordinal(day) + " of " + Months[month - 1] + ".";
    return {text, text, "en"};
}
