#include "modules/phrases/PortuguesePhrase.h"

#include <string>

// Portugal's 24-hour form with units: "São quinze horas e vinte e um
// minutos"; "É uma hora", "É meia-noite". Hours are feminine ("uma",
// "duas", "vinte e uma"), minutes masculine ("um", "dois"). Noon is named
// like midnight: "É meio-dia e cinco minutos". Spelling of
// Portugal: dezasseis, dezassete, dezanove.
// Unsure: the hour 0 is said as "meia-noite"; the bare 24-hour "zero horas"
// is split between Portugal and Brazil.

namespace {

const char* const Ones[] = {"zero",   "um",        "dois",      "três",    "quatro",
                            "cinco",  "seis",      "sete",      "oito",    "nove",
                            "dez",    "onze",      "doze",      "treze",   "catorze",
                            "quinze", "dezasseis", "dezassete", "dezoito", "dezanove"};
const char* const Tens[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta"};

std::string masculine(int n)
{
    if (n < 20)
        return Ones[n];
    if (n % 10 == 0)
        return Tens[n / 10];
    return std::string(Tens[n / 10]) + " e " + Ones[n % 10];
}

std::string feminine(int n)
{
    switch (n) {
    case 1:
        return "uma";
    case 2:
        return "duas";
    case 21:
        return "vinte e uma";
    case 22:
        return "vinte e duas";
    default:
        return masculine(n);
    }
}

const char* const Weekdays[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                "quinta-feira", "sexta-feira",   "sábado"};
const char* const Months[] = {"janeiro",  "fevereiro", "março",    "abril",
                              "maio",     "junho",     "julho",    "agosto",
                              "setembro", "outubro",   "novembro", "dezembro"};

} // namespace

SpokenTime portugueseTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text;
    if (hour == 0)
        text = "É meia-noite";
    else if (hour == 12)
        text = "É meio-dia";
    else if (hour == 1)
        text = "É uma hora";
    else
        text = "São " + feminine(hour) + " horas";
    if (minute != 0)
        text += " e " + masculine(minute) + (minute == 1 ? " minuto" : " minutos");
    text += ".";
    return {text, text, "pt"};
}

// "Hoje é sábado, dois de janeiro": the day as a masculine cardinal (it
// counts "dia"), the first as "primeiro", as both Portugal and Brazil say
// it ("primeiro de maio"). Months in small letters, as the spelling
// agreement of 1990 has them.
SpokenTime portugueseDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string dayWord = day == 1 ? "primeiro" : masculine(day);
    const std::string text = std::string("Hoje é ") + Weekdays[weekday] + ", " + dayWord + " de " +
                             Months[month - 1] + ".";
    return {text, text, "pt"};
}
