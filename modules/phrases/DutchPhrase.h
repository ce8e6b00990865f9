#pragma once

#include "modules/phrases/SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Dutch module says it; an empty
// phrase for any other value.
SpokenTime dutchTime(int hour, int minute);
