#include "modules/phrases/PolishPhrase.h"

#include <string>

// "Jest godzina piętnasta dwadzieścia jeden": the hour is a feminine
// ordinal (agreeing with "godzina"), the minutes a cardinal agreeing with
// the implied feminine "minuta": "jedna", "dwie", but "dwadzieścia jeden",
// "dwadzieścia dwie". The hour 0 is "zero", the official form.
// Unsure: minutes below ten without a leading "zero" ("pierwsza pięć", as
// the sources give it; "pierwsza zero pięć" is heard too), and so 00:01 is
// "zero jedna".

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
    // Alone, 1 agrees with the feminine "minuta" as 2 does ("dwie"); inside
    // a compound "jeden" never changes ("dwadzieścia jeden").
    if (n == 1)
        return "jedna";
    if (n < 20)
        return Ones[n];
    std::string word = Tens[n / 10];
    if (n % 10 != 0)
        word += std::string(" ") + Ones[n % 10];
    return word;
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
