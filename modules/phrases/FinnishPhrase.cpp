#include "modules/phrases/FinnishPhrase.h"

#include "modules/phrases/NumberWords.h"

#include <string>

// The speaking-clock form: "Kello on viisitoista kaksikymmentäyksi", bare
// cardinals, no word for o'clock ("Kello on kolme").
// Unsure: minutes below ten as "nolla viisi" (the digital reading), and the
// hour 0 as "nolla" ("nolla nolla yksi", "nolla nolla" for midnight).

namespace {

const char* const Ones[] = {
    "nolla",       "yksi",        "kaksi",           "kolme",           "neljä",
    "viisi",       "kuusi",       "seitsemän",       "kahdeksan",       "yhdeksän",
    "kymmenen",    "yksitoista",  "kaksitoista",     "kolmetoista",     "neljätoista",
    "viisitoista", "kuusitoista", "seitsemäntoista", "kahdeksantoista", "yhdeksäntoista"};
const char* const Tens[] = {
    "", "", "kaksikymmentä", "kolmekymmentä", "neljäkymmentä", "viisikymmentä"};

std::string number(int n)
{
    return joinedNumber(Ones, Tens, n);
}

const char* const Weekdays[] = {"sunnuntai", "maanantai", "tiistai", "keskiviikko",
                                "torstai",   "perjantai", "lauantai"};
// The months in the partitive: "toinen tammikuuta".
const char* const Months[] = {"tammikuuta", "helmikuuta", "maaliskuuta", "huhtikuuta",
                              "toukokuuta", "kesäkuuta",  "heinäkuuta",  "elokuuta",
                              "syyskuuta",  "lokakuuta",  "marraskuuta", "joulukuuta"};
const char* const OrdinalOnes[] = {"",
                                   "ensimmäinen",
                                   "toinen",
                                   "kolmas",
                                   "neljäs",
                                   "viides",
                                   "kuudes",
                                   "seitsemäs",
                                   "kahdeksas",
                                   "yhdeksäs",
                                   "kymmenes",
                                   "yhdestoista",
                                   "kahdestoista",
                                   "kolmastoista",
                                   "neljästoista",
                                   "viidestoista",
                                   "kuudestoista",
                                   "seitsemästoista",
                                   "kahdeksastoista",
                                   "yhdeksästoista"};

// 1-31 as one word: "kahdeskymmenes" + the unit's ordinal, with
// "ensimmäinen" and "toinen" for 1 and 2 as they are said (the formal
// "yhdes", "kahdes" are rare in speech).
std::string ordinal(int n)
{
    if (n < 20)
        return OrdinalOnes[n];
    const std::string tens = n < 30 ? "kahdeskymmenes" : "kolmaskymmenes";
    return tens + OrdinalOnes[n % 10];
}

} // namespace

SpokenTime finnishTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text = "Kello on " + number(hour);
    if (minute == 0 && hour == 0)
        text += " nolla";
    else if (minute > 0 && minute < 10)
        text += " nolla " + number(minute);
    else if (minute >= 10)
        text += " " + number(minute);
    text += ".";
    return {text, text, "fi"};
}

// "Tänään on lauantai, toinen tammikuuta": the ordinal in the nominative,
// the month in the partitive.
SpokenTime finnishDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string text = std::string("Tänään on ") + Weekdays[weekday] + ", " + ordinal(day) +
                             " " + Months[month - 1] + ".";
    return {text, text, "fi"};
}
