#include "modules/phrases/FrenchPhrase.h"

#include <string>

// The 24-hour form: "quinze heures vingt et une", no "minutes", never
// "quart" or "demie". "heure" is feminine, so the hour 1 and 21 take "une".
// Unsure, chosen as the sources lean:
// - minutes ending in 1 agree with the implied "minute" ("vingt et une");
//   "un" is heard too;
// - the hour 0 with its minutes is "zéro heure", singular; no wording of the
//   Paris speaking clock for it was found. The full hours 0 and 12 are
//   "minuit" and "midi", as people say them.
// The synthesiser reads "vingt heures" without the liaison [t], so the hour
// 20 goes to it as digits.

namespace {

const char* const Ones[] = {"zéro",   "un",    "deux",     "trois",    "quatre",
                            "cinq",   "six",   "sept",     "huit",     "neuf",
                            "dix",    "onze",  "douze",    "treize",   "quatorze",
                            "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
const char* const Tens[] = {"", "", "vingt", "trente", "quarante", "cinquante"};

// Feminine cardinal: both counted nouns, heure and minute, are feminine.
std::string number(int n)
{
    if (n == 1)
        return "une";
    if (n < 20)
        return Ones[n];
    const std::string tens = Tens[n / 10];
    switch (n % 10) {
    case 0:
        return tens;
    case 1:
        return tens + " et une";
    default:
        return tens + "-" + Ones[n % 10];
    }
}

const char* const Weekdays[] = {"dimanche", "lundi",    "mardi", "mercredi",
                                "jeudi",    "vendredi", "samedi"};
const char* const Months[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                              "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

// The day of the month: "premier", then masculine cardinals agreeing with
// the implied "jour": "vingt et un", "trente et un".
std::string dayNumber(int n)
{
    if (n == 1)
        return "premier";
    if (n > 20 && n % 10 == 1)
        return std::string(Tens[n / 10]) + " et un";
    return number(n);
}

} // namespace

SpokenTime frenchTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    // On the full hour people name midnight and noon.
    if (minute == 0 && (hour == 0 || hour == 12)) {
        const std::string text = hour == 0 ? "Il est minuit." : "Il est midi.";
        return {text, text, "fr"};
    }
    const std::string noun = hour <= 1 ? " heure" : " heures";
    const std::string hourPart = number(hour) + noun;
    const std::string minutePart = minute != 0 ? " " + number(minute) : "";
    const std::string text = "Il est " + hourPart + minutePart + ".";
    // The synthesiser links "heures une" with a [z] that nobody says; the
    // singular sounds the same without it.
    const std::string spokenNoun = minute == 1 ? " heure" : noun;
    const std::string spokenHour = (hour == 20 ? "20" : number(hour)) + spokenNoun;
    return {text, "Il est " + spokenHour + minutePart + ".", "fr"};
}

SpokenTime frenchDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string text = std::string("Nous sommes le ") + Weekdays[weekday] + " " +
                             dayNumber(day) + " " + Months[month - 1] + ".";
    return {text, text, "fr"};
}
