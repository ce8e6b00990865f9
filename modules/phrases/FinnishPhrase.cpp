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
