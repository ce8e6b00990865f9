#include "modules/phrases/PolishPhrase.h"

#include <string>

// "Jest godzina piętnasta dwadzieścia jeden": the hour is a feminine
// ordinal (agreeing with "godzina"), the minutes the cardinal that reads the
// clock's digits. A minute 1 is "jeden", alone as in "dwadzieścia jeden"
// ("dwunasta jeden", as speakers and announcements read 12:01; "jedna" goes
// only with the noun spoken, "jedna minuta"), while 2 is the feminine
// "dwie" ("dwudziesta dwadzieścia dwie"). The hour 0 is "zero", the
// official form.
// Unsure: minutes below ten without a leading "zero" ("pierwsza pięć", as
// the sources give it; "pierwsza zero pięć" is heard too), and so 00:01 is
// "zero jeden".

namespace {

const char* const Ordinals[] = {"zero",
                                "pierwsza",
                                "druga",
                                "trzecia",
                                "czwarta",
                                "piąta",
                                "szósta",
                                "siódma",
                                "ósma",
                                "dziewiąta",
                                "dziesiąta",
                                "jedenasta",
                                "dwunasta",
                                "trzynasta",
                                "czternasta",
                                "piętnasta",
                                "szesnasta",
                                "siedemnasta",
                                "osiemnasta",
                                "dziewiętnasta",
                                "dwudziesta",
                                "dwudziesta pierwsza",
                                "dwudziesta druga",
                                "dwudziesta trzecia"};

const char* const Ones[] = {"zero",       "jeden",        "dwie",        "trzy",
                            "cztery",     "pięć",         "sześć",       "siedem",
                            "osiem",      "dziewięć",     "dziesięć",    "jedenaście",
                            "dwanaście",  "trzynaście",   "czternaście", "piętnaście",
                            "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
const char* const Tens[] = {"", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt"};

std::string minutes(int n)
{
    if (n < 20)
        return Ones[n];
    std::string word = Tens[n / 10];
    if (n % 10 != 0)
        word += std::string(" ") + Ones[n % 10];
    return word;
}

const char* const Weekdays[] = {"niedziela", "poniedziałek", "wtorek", "środa",
                                "czwartek",  "piątek",       "sobota"};
// The months in the genitive: "drugi stycznia" is "the second (day) of January".
const char* const Months[] = {"stycznia", "lutego",       "marca",     "kwietnia",
                              "maja",     "czerwca",      "lipca",     "sierpnia",
                              "września", "października", "listopada", "grudnia"};
const char* const DayOrdinals[] = {"",          "pierwszy",    "drugi",      "trzeci",
                                   "czwarty",   "piąty",       "szósty",     "siódmy",
                                   "ósmy",      "dziewiąty",   "dziesiąty",  "jedenasty",
                                   "dwunasty",  "trzynasty",   "czternasty", "piętnasty",
                                   "szesnasty", "siedemnasty", "osiemnasty", "dziewiętnasty"};

// 1-31 as a masculine ordinal agreeing with the implied "dzień"; in a
// compound both parts are ordinals: "dwudziesty pierwszy".
std::string dayOrdinal(int n)
{
    if (n < 20)
        return DayOrdinals[n];
    const std::string tens = n < 30 ? "dwudziesty" : "trzydziesty";
    return n % 10 == 0 ? tens : tens + " " + DayOrdinals[n % 10];
}

} // namespace

SpokenTime polishTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text = std::string("Jest godzina ") + Ordinals[hour];
    if (minute != 0)
        text += " " + minutes(minute);
    text += ".";
    return {text, text, "pl"};
}

// "Dzisiaj jest sobota, drugi stycznia": the weekday, then the day as an
// ordinal and the month in the genitive.
SpokenTime polishDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string text = std::string("Dzisiaj jest ") + Weekdays[weekday] + ", " +
                             dayOrdinal(day) + " " + Months[month - 1] + ".";
    return {text, text, "pl"};
}
