#include "modules/phrases/CzechPhrase.h"

#include <string>

// The 24-hour form of radio and stations: "Je patnáct hodin a dvacet jedna
// minut". Both nouns are feminine and take their case from the number: 1
// "jedna hodina/minuta", 2-4 "dvě/tři/čtyři hodiny/minuty" (with the verb
// "jsou"), 0 and 5 up "hodin/minut". Compounds said tens first ("dvacet
// jedna", "dvacet dva") take the genitive plural.
// Unsure: the hours 21-23 follow that rule by analogy ("Je dvacet jedna
// hodin"); "jednadvacet hodin" is the other order in use.

namespace {

const char* const Ones[] = {"nula",    "jedna",    "dvě",      "tři",     "čtyři",
                            "pět",     "šest",     "sedm",     "osm",     "devět",
                            "deset",   "jedenáct", "dvanáct",  "třináct", "čtrnáct",
                            "patnáct", "šestnáct", "sedmnáct", "osmnáct", "devatenáct"};
const char* const Tens[] = {"", "", "dvacet", "třicet", "čtyřicet", "padesát"};

std::string number(int n)
{
    if (n < 20)
        return Ones[n];
    const int unit = n % 10;
    if (unit == 0)
        return Tens[n / 10];
    // Inside a compound 2 is the plain "dva".
    return std::string(Tens[n / 10]) + " " + (unit == 2 ? "dva" : Ones[unit]);
}

// Singular for 1, "2-4" plural for 2-4, genitive plural otherwise
// (compounds included).
const char* noun(int n, const char* one, const char* few, const char* many)
{
    if (n == 1)
        return one;
    if (n >= 2 && n <= 4)
        return few;
    return many;
}

const char* const Weekdays[] = {"neděle",  "pondělí", "úterý", "středa",
                                "čtvrtek", "pátek",   "sobota"};
// The months in the genitive: "druhého ledna", "of January".
const char* const Months[] = {"ledna",    "února", "března", "dubna", "května",    "června",
                              "července", "srpna", "září",   "října", "listopadu", "prosince"};
// The ordinals in the genitive masculine, as dates are read ("kolikátého").
const char* const DayOrdinals[] = {
    "",           "prvního",     "druhého",     "třetího",    "čtvrtého",
    "pátého",     "šestého",     "sedmého",     "osmého",     "devátého",
    "desátého",   "jedenáctého", "dvanáctého",  "třináctého", "čtrnáctého",
    "patnáctého", "šestnáctého", "sedmnáctého", "osmnáctého", "devatenáctého"};

// 1-31; in a compound both parts are ordinals: "dvacátého prvního" (the
// form of formal speech; "jednadvacátého" is the other order).
std::string dayOrdinal(int n)
{
    if (n < 20)
        return DayOrdinals[n];
    const std::string tens = n < 30 ? "dvacátého" : "třicátého";
    return n % 10 == 0 ? tens : tens + " " + DayOrdinals[n % 10];
}

} // namespace

SpokenTime czechTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text = (hour >= 2 && hour <= 4) ? "Jsou " : "Je ";
    text += number(hour) + " " + noun(hour, "hodina", "hodiny", "hodin");
    if (minute != 0)
        text += " a " + number(minute) + " " + noun(minute, "minuta", "minuty", "minut");
    text += ".";
    return {text, text, "cs"};
}

// "Dnes je sobota, druhého ledna": the weekday in the nominative, the date
// in the genitive, as it answers "kolikátého je dnes?".
SpokenTime czechDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string text = std::string("Dnes je ") + Weekdays[weekday] + ", " + dayOrdinal(day) +
                             " " + Months[month - 1] + ".";
    return {text, text, "cs"};
}
