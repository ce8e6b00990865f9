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
