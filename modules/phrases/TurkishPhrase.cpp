#include "modules/phrases/TurkishPhrase.h"

#include <string>

// The official 24-hour form: "Saat on beş yirmi bir", the bare hour on the
// full hour ("Saat bir").
// Unsure: minutes below ten with "sıfır" ("on üç sıfır yedi"), and the
// hour 0 as "sıfır" ("sıfır sıfır bir", "sıfır sıfır" for midnight).
// The synthesiser gets digits with a colon: its rules turn the vowels of
// number words lax, while digits use its dictionary pronunciation.

namespace {

const char* const Ones[] = {"sıfır", "bir",  "iki",  "üç",    "dört",
                            "beş",   "altı", "yedi", "sekiz", "dokuz"};
const char* const Tens[] = {"", "on", "yirmi", "otuz", "kırk", "elli"};

std::string number(int n)
{
    if (n < 10)
        return Ones[n];
    std::string word = Tens[n / 10];
    if (n % 10 != 0)
        word += std::string(" ") + Ones[n % 10];
    return word;
}

std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

const char* const Weekdays[] = {"Pazar",    "Pazartesi", "Salı",     "Çarşamba",
                                "Perşembe", "Cuma",      "Cumartesi"};
const char* const Months[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

} // namespace

SpokenTime turkishTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text = "Saat " + number(hour);
    std::string speech;
    if (minute == 0) {
        // A bare "0" would not sound like a time.
        if (hour == 0)
            text += " sıfır";
        speech = hour == 0 ? text : "Saat " + std::to_string(hour);
    } else {
        text += minute < 10 ? " sıfır " + number(minute) : " " + number(minute);
        speech = "Saat " + std::to_string(hour) + ":" + twoDigits(minute);
    }
    return {text + ".", speech + ".", "tr"};
}

// "Bugün iki Ocak Cumartesi": day, month and weekday as a date is written
// ("2 Ocak Cumartesi"), the day a cardinal; names of months and days take
// a capital in a date. The synthesiser gets the day in digits, which it
// reads with the vowels of the dictionary (see the time above).
SpokenTime turkishDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string end = std::string(" ") + Months[month - 1] + " " + Weekdays[weekday] + ".";
    return {"Bugün " + number(day) + end, "Bugün " + std::to_string(day) + end, "tr"};
}
