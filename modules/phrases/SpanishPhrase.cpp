#include "modules/phrases/SpanishPhrase.h"

#include <string>

// The speaking-clock form with units: "Son las quince horas y veintiún
// minutos"; "Es la una" for the hour 1. Hours are feminine ("la una", "las
// veintiuna horas"), minutes masculine ("un minuto", "veintiún minutos").
// Unsure: the short "Son las quince veintiuno" is equally correct; the form
// with units is chosen because it leaves no doubt when heard. "veintiún
// horas" is heard as well; "veintiuna horas" is the standard form.

namespace {

const char* const Ones[] = {
    "cero",         "uno",         "dos",        "tres",        "cuatro",     "cinco",
    "seis",         "siete",       "ocho",       "nueve",       "diez",       "once",
    "doce",         "trece",       "catorce",    "quince",      "dieciséis",  "diecisiete",
    "dieciocho",    "diecinueve",  "veinte",     "veintiuno",   "veintidós",  "veintitrés",
    "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
const char* const Tens[] = {"", "", "", "treinta", "cuarenta", "cincuenta"};

std::string cardinal(int n)
{
    if (n < 30)
        return Ones[n];
    if (n % 10 == 0)
        return Tens[n / 10];
    return std::string(Tens[n / 10]) + " y " + Ones[n % 10];
}

std::string hourNumber(int n)
{
    if (n == 21)
        return "veintiuna";
    return n == 1 ? "una" : cardinal(n);
}

// Before the masculine noun "uno" is shortened: "un minuto", "veintiún".
std::string minuteNumber(int n)
{
    if (n == 1)
        return "un";
    if (n == 21)
        return "veintiún";
    if (n > 30 && n % 10 == 1)
        return std::string(Tens[n / 10]) + " y un";
    return cardinal(n);
}

const char* const Weekdays[] = {"domingo", "lunes",   "martes", "miércoles",
                                "jueves",  "viernes", "sábado"};
const char* const Months[] = {"enero",      "febrero", "marzo",     "abril",
                              "mayo",       "junio",   "julio",     "agosto",
                              "septiembre", "octubre", "noviembre", "diciembre"};

} // namespace

SpokenTime spanishTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    std::string text = hour == 1 ? "Es la una" : "Son las " + hourNumber(hour);
    // Every full hour the same way: "la una horas" cannot be said, so none
    // takes the noun.
    if (minute == 0)
        text += " en punto";
    else
        text += (hour == 1 ? "" : " horas") + std::string(" y ") + minuteNumber(minute) +
                (minute == 1 ? " minuto" : " minutos");
    text += ".";
    return {text, text, "es"};
}

// "Hoy es sábado, dos de enero": the day as a plain cardinal, also the
// first ("uno de enero", as in Spain; "primero" is the American usage).
SpokenTime spanishDate(int weekday, int day, int month)
{
    if (!isCalendarDate(weekday, day, month))
        return {};
    const std::string text = std::string("Hoy es ") + Weekdays[weekday] + ", " + cardinal(day) +
                             " de " + Months[month - 1] + ".";
    return {text, text, "es"};
}
