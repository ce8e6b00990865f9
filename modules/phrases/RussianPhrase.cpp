#include "modules/phrases/RussianPhrase.h"

#include <string>

// The 24-hour form: "Сейчас пятнадцать часов двадцать одна минута", "ровно"
// on the full hour. The nouns follow the last digit: 1 "час/минута", 2-4
// "часа/минуты", else "часов/минут", 11-14 always the last. "минута" is
// feminine: "одна", "две".

namespace {

const char* const Ones[] = {"ноль",        "один",       "два",          "три",
                            "четыре",      "пять",       "шесть",        "семь",
                            "восемь",      "девять",     "десять",       "одиннадцать",
                            "двенадцать",  "тринадцать", "четырнадцать", "пятнадцать",
                            "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
const char* const Tens[] = {"", "", "двадцать", "тридцать", "сорок", "пятьдесят"};

std::string unitWord(int unit, bool feminine)
{
    if (feminine && unit == 1)
        return "одна";
    if (feminine && unit == 2)
        return "две";
    return Ones[unit];
}

std::string number(int n, bool feminine)
{
    if (n < 20)
        return unitWord(n, feminine);
    std::string word = Tens[n / 10];
    if (n % 10 != 0)
        word += " " + unitWord(n % 10, feminine);
    return word;
}

const char* noun(int n, const char* one, const char* few, const char* many)
{
    if (n % 100 >= 11 && n % 100 <= 14)
        return many;
    if (n % 10 == 1)
        return one;
    if (n % 10 >= 2 && n % 10 <= 4)
        return few;
    return many;
}

const char* const Weekdays[] = {"воскресенье", "понедельник", "вторник", "среда",
                                "четверг",     "пятница",     "суббота"};
// The months in the genitive: "второе января".
const char* const Months[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                              "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
// Neuter ordinals, agreeing with the implied "число"; "ё" is written so
// that the synthesiser stresses "четвёртое" rightly.
const char* const DayOrdinals[] = {"",
                                   "первое",
                                   "второе",
                                   "третье",
                                   "четвёртое",
                                   "пятое",
                                   "шестое",
                                   "седьмое",
                                   "восьмое",
                                   "девятое",
                                   "десятое",
                                   "одиннадцатое",
                                   "двенадцатое",
                                   "тринадцатое",
                                   "четырнадцатое",
                                   "пятнадцатое",
                                   "шестнадцатое",
                                   "семнадцатое",
                                   "восемнадцатое",
                                   "девятнадцатое"};

// 1-31; in a compound only the last word is an ordinal: "двадцать первое".
std::string dayOrdinal(int n)
{
    if (n < 20)
        return DayOrdinals[n];
    if (n % 10 == 0)
        return n == 20 ? "двадцатое" : "тридцатое";
    return std::string(Tens[n / 10]) + " " + DayOrdinals[n % 10];
}

} // namespace

SpokenTime russianTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text = "Сейчас " + number(hour, false) + " " + noun(hour, "час", "часа", "часов");
    if (minute == 0)
        text += " ровно";
    else
        text += " " + number(minute, true) + " " + noun(minute, "минута", "минуты", "минут");
    text += ".";
    return {text, text, "ru"};
}

// "Сегодня суббота, второе января".
SpokenTime russianDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string text = std::string("Сегодня ") + Weekdays[weekday] + ", " + dayOrdinal(day) +
                             " " + Months[month - 1] + ".";
    return {text, text, "ru"};
}
