#include "modules/phrases/SwedishPhrase.h"

#include "modules/phrases/NumberWords.h"

#include <string>

// The 24-hour digital reading: "Klockan är femton tjugoett", the bare hour
// on the full hour ("Klockan är ett").
// Unsure: minutes below ten with a leading "noll" ("tretton noll sju") as
// rail announcements group digits, and the hour 0 as "noll" ("noll noll
// ett", and "noll noll" for midnight).
// The synthesiser gets digits with a colon: it reads them naturally, while
// number words such as "femtionio" come out wrong.

namespace {

const char* const Ones[] = {"noll",    "ett",    "två",    "tre",     "fyra",  "fem",   "sex",
                            "sju",     "åtta",   "nio",    "tio",     "elva",  "tolv",  "tretton",
                            "fjorton", "femton", "sexton", "sjutton", "arton", "nitton"};
const char* const Tens[] = {"", "", "tjugo", "trettio", "fyrtio", "femtio"};

std::string number(int n)
{
    return joinedNumber(Ones, Tens, n);
}

std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

SpokenTime swedishTime(int hour, int minute)
{
    if (!isClockTime(hour, minute))
        return {};
    const std::string prefix = "Klockan är ";
    std::string text = prefix + number(hour);
    std::string speech;
    if (minute == 0) {
        // A bare "0" would not sound like a time.
        if (hour == 0)
            text += " noll";
        speech = hour == 0 ? text : prefix + std::to_string(hour);
    } else {
        text += minute < 10 ? " noll " + number(minute) : " " + number(minute);
        speech = prefix + std::to_string(hour) + ":" + twoDigits(minute);
    }
    return {text + ".", speech + ".", "sv"};
}
