#include "modules/phrases/GermanPhrase.h"

#include <string>

// The 24-hour form of radio and telephone clocks: "fünfzehn Uhr
// einundzwanzig". The synthesiser gets digits, which it pronounces better
// than long compounds, except for one o'clock: it would read "1 Uhr" as
// "eins Uhr" instead of "ein Uhr".

namespace {

const char* const Ones[] = {"null",     "eins",     "zwei",     "drei",     "vier",
                            "fünf",     "sechs",    "sieben",   "acht",     "neun",
                            "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                            "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
const char* const Tens[] = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig"};

std::string number(int n)
{
    if (n < 20)
        return Ones[n];
    if (n % 10 == 0)
        return Tens[n / 10];
    const std::string unit = n % 10 == 1 ? "ein" : Ones[n % 10];
    return unit + "und" + Tens[n / 10];
}

const char* const Weekdays[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                "Donnerstag", "Freitag", "Samstag"};
const char* const Months[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// 1-31 as the ordinal after "der": "erste", "dritte", "siebte", then the
// cardinal with "-te" below twenty and "-ste" from twenty on.
std::string ordinal(int n)
{
    switch (n) {
    case 1:
        return "erste";
    case 3:
        return "dritte";
    case 7:
        return "siebte";
    case 8:
        return "achte";
    default:
        return number(n) + (n < 20 ? "te" : "ste");
    }
}

} // namespace

SpokenTime germanTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    const std::string hourWord = hour == 1 ? "ein" : number(hour);
    std::string text = "Es ist " + hourWord + " Uhr";
    std::string speech = "Es ist " + (hour == 1 ? hourWord : std::to_string(hour)) + " Uhr";
    if (minute != 0) {
        text += " " + number(minute);
        speech += " " + std::to_string(minute);
    }
    return {text + ".", speech + ".", "de"};
}

SpokenTime germanDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string start = std::string("Heute ist ") + Weekdays[weekday] + ", der ";
    const std::string end = std::string(" ") + Months[month - 1] + ".";
    // Digits would be read as cardinals ("der 2." as "zwei"), so the words
    // go to the synthesiser; it only lengthens the vowel of "vierzehnte",
    // which is short as in "vierzehn".
    const std::string word = ordinal(day);
    const std::string spoken = day == 14 ? "virzehnte" : word;
    return {start + word + end, start + spoken + end, "de"};
}
