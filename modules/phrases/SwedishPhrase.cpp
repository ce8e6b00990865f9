#include "modules/phrases/SwedishPhrase.h"

#include "modules/phrases/NumberWords.h"

#include <string>

// The 24-hour digital reading: "Klockan är femton tjugoett", the bare hour
// on the full hour ("Klockan är ett").
// Unsure: minutes below ten with a leading "noll" ("tretton noll sju") as
// rail announcements group digits, and the hour 0 as "noll" ("noll noll
// ett", and "noll noll" for midnight).
// The synthesiser gets digits with a colon: it reads them naturally, while
// number words such as "femtionio" come out wrong.

namespace {

const char* const Ones[] = {"noll",    "ett",    "två",    "tre",     "fyra",  "fem",   "sex",
                            "sju",     "åtta",   "nio",    "tio",     "elva",  "tolv",  "tretton",
                            "fjorton", "femton", "sexton", "sjutton", "arton", "nitton"};
const char* const Tens[] = {"", "", "tjugo", "trettio", "fyrtio", "femtio"};

std::string number(int n)
{
    return joinedNumber(Ones, Tens, n);
}

std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

const char* const Weekdays[] = {"söndag",  "måndag", "tisdag", "onsdag",
                                "torsdag", "fredag", "lördag"};
const char* const Months[] = {"januari",   "februari", "mars",     "april",
                              "maj",       "juni",     "juli",     "augusti",
                              "september", "oktober",  "november", "december"};
const char* const OrdinalOnes[] = {"",         "första",   "andra",     "tredje",    "fjärde",
                                   "femte",    "sjätte",   "sjunde",    "åttonde",   "nionde",
                                   "tionde",   "elfte",    "tolfte",    "trettonde", "fjortonde",
                                   "femtonde", "sextonde", "sjuttonde", "artonde",   "nittonde"};

// 1-31 as an ordinal, joined as the cardinals are: "tjugoförsta".
std::string ordinal(int n)
{
    if (n < 20)
        return OrdinalOnes[n];
    if (n % 10 == 0)
        return n == 20 ? "tjugonde" : "trettionde";
    return std::string(Tens[n / 10]) + OrdinalOnes[n % 10];
}

// What the synthesiser reads best: the written short form "2:a", "21:a",
// "24:e" gives the right vowels of "tjugo", but it reads "13:e" and "19:e"
// as "tredje" and "nionde", and "20:e" and "30:e" as two words; those days
// go as words.
std::string spokenOrdinal(int n)
{
    if ((n >= 13 && n <= 20) || n == 30)
        return ordinal(n);
    // ":a" for the ordinals ending in "-a" (första, andra), not for elfte, tolfte.
    const bool endsInA = (n % 10 == 1 || n % 10 == 2) && n != 11 && n != 12;
    return std::to_string(n) + (endsInA ? ":a" : ":e");
}

} // namespace

SpokenTime swedishTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    const std::string prefix = "Klockan är ";
    std::string text = prefix + number(hour);
    std::string speech;
    if (minute == 0) {
        // A bare "0" would not sound like a time.
        if (hour == 0)
            text += " noll";
        speech = hour == 0 ? text : prefix + std::to_string(hour);
    } else {
        text += minute < 10 ? " noll " + number(minute) : " " + number(minute);
        speech = prefix + std::to_string(hour) + ":" + twoDigits(minute);
    }
    return {text + ".", speech + ".", "sv"};
}

// "Idag är det lördag den andra januari": the ordinal after "den", as the
// date is read aloud.
SpokenTime swedishDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string start = std::string("Idag är det ") + Weekdays[weekday] + " den ";
    const std::string end = std::string(" ") + Months[month - 1] + ".";
    return {start + ordinal(day) + end, start + spokenOrdinal(day) + end, "sv"};
}
