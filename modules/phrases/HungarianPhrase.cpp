#include "modules/phrases/HungarianPhrase.h"

#include <string>

// The radio form: "Tizenöt óra huszonegy perc van". The nouns stay singular
// after a number, and 2 is "két" before a noun ("tizenkét óra",
// "huszonkét perc"). The synthesiser would read digits as "kettő".

namespace {

const char* const Ones[] = {"nulla", "egy", "két", "három", "négy",
                            "öt",    "hat", "hét", "nyolc", "kilenc"};
const char* const Tens[] = {"", "tíz", "húsz", "harminc", "negyven", "ötven"};
// The tens as the first part of a compound.
const char* const TensJoined[] = {"", "tizen", "huszon", "harminc", "negyven", "ötven"};

// The number as it stands before a noun.
std::string number(int n)
{
    if (n < 10)
        return Ones[n];
    if (n % 10 == 0)
        return Tens[n / 10];
    return std::string(TensJoined[n / 10]) + Ones[n % 10];
}

// Upper case for the first letter of a sentence; the words here begin with
// an ASCII letter or with "ö".
std::string capitalised(std::string sentence)
{
    if (sentence.rfind("ö", 0) == 0)
        return "Ö" + sentence.substr(std::string("ö").size());
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    return sentence;
}

const char* const Weekdays[] = {"vasárnap",  "hétfő",  "kedd",   "szerda",
                                "csütörtök", "péntek", "szombat"};
const char* const Months[] = {"január",     "február", "március",  "április",
                              "május",      "június",  "július",   "augusztus",
                              "szeptember", "október", "november", "december"};
// The day of the month, the ordinal with its possessive ending ("the
// second of it"), harmonised with the number: "másodika", "negyedike". The
// first and second have forms of their own alone; in a compound they are
// "egyedike", "kettedike".
const char* const DayOnes[] = {"",        "egyedike", "kettedike", "harmadika",  "negyedike",
                               "ötödike", "hatodika", "hetedike",  "nyolcadika", "kilencedike"};

std::string dayOrdinal(int n)
{
    switch (n) {
    case 1:
        return "elseje";
    case 2:
        return "másodika";
    case 10:
        return "tizedike";
    case 20:
        return "huszadika";
    case 30:
        return "harmincadika";
    default:
        return std::string(n < 10 ? "" : TensJoined[n / 10]) + DayOnes[n % 10];
    }
}

} // namespace

SpokenTime hungarianTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text = number(hour) + " óra";
    if (minute != 0)
        text += " " + number(minute) + " perc";
    text = capitalised(text + " van.");
    return {text, text, "hu"};
}

// "Ma január másodika, szombat van": the date in the written order, month,
// day, then the weekday.
SpokenTime hungarianDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string text = std::string("Ma ") + Months[month - 1] + " " + dayOrdinal(day) + ", " +
                             Weekdays[weekday] + " van.";
    return {text, text, "hu"};
}
