#pragma once

#include "modules/phrases/SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Dutch module says it; an empty
// phrase for any other value.
SpokenTime dutchTime(int hour, int minute);

// A date (weekday 0 = Sunday ... 6 = Saturday, day 1-31, month 1-12) as the
// Dutch module says it; an empty phrase for a day not in the calendar.
SpokenTime dutchDate(int weekday, int day, int month);
