#pragma once

#include "modules/phrases/SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Russian module says it; an empty
// phrase for any other value.
SpokenTime russianTime(int hour, int minute);
