#pragma once

#include "modules/phrases/SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Swedish module says it; an empty
// phrase for any other value.
SpokenTime swedishTime(int hour, int minute);
