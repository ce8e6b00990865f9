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
