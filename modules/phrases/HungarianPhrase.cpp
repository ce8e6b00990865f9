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
