#include "modules/phrases/ItalianPhrase.h"

#include <string>

// The 24-hour form usual in Italy: "Sono le quindici e ventuno"; "È l'una",
// "e un minuto" for the minute 1.
// Unsure: the hour 0 is said as "mezzanotte" ("È mezzanotte e cinque");
// "le zero e cinque" is heard too, and the sources favour midnight's name.
// Noon is named the same way ("È mezzogiorno e cinque").
// The synthesiser gets the numbers from 2 up as digits: it gives compounds
// written as words the wrong vowels.

namespace {

const char* const Ones[] = {"zero",     "uno",    "due",         "tre",      "quattro",
                            "cinque",   "sei",    "sette",       "otto",     "nove",
                            "dieci",    "undici", "dodici",      "tredici",  "quattordici",
                            "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
const char* const Tens[] = {"", "", "venti", "trenta", "quaranta", "cinquanta"};

std::string number(int n)
{
    if (n < 20)
        return Ones[n];
    std::string tens = Tens[n / 10];
    const int unit = n % 10;
    if (unit == 0)
        return tens;
    // The tens lose their last vowel before "uno" and "otto"; "tre" is
    // stressed at the end of a compound.
    if (unit == 1 || unit == 8)
        tens.pop_back();
    return tens + (unit == 3 ? "tré" : Ones[unit]);
}

const char* const Weekdays[] = {"domenica", "lunedì",  "martedì", "mercoledì",
                                "giovedì",  "venerdì", "sabato"};
const char* const Months[] = {"gennaio",   "febbraio", "marzo",    "aprile",
                              "maggio",    "giugno",   "luglio",   "agosto",
                              "settembre", "ottobre",  "novembre", "dicembre"};

} // namespace

SpokenTime italianTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text;
    std::string speech;
    if (hour == 0) {
        text = speech = "È mezzanotte";
    } else if (hour == 12) {
        text = speech = "È mezzogiorno";
    } else if (hour == 1) {
        text = speech = "È l'una";
    } else {
        text = "Sono le " + number(hour);
        speech = "Sono le " + std::to_string(hour);
    }
    if (minute == 1) {
        text += " e un minuto";
        speech += " e un minuto";
    } else if (minute != 0) {
        text += " e " + number(minute);
        speech += " e " + std::to_string(minute);
    }
    return {text + ".", speech + ".", "it"};
}

// "Oggi è sabato due gennaio": the first is the ordinal "primo", the other
// days are cardinals, which the synthesiser reads best from digits.
SpokenTime italianDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string start = std::string("Oggi è ") + Weekdays[weekday] + " ";
    const std::string end = std::string(" ") + Months[month - 1] + ".";
    if (day == 1)
        return {start + "primo" + end, start + "primo" + end, "it"};
    return {start + number(day) + end, start + std::to_string(day) + end, "it"};
}
