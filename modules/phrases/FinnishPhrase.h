#pragma once

#include "modules/phrases/SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Finnish module says it; an empty
// phrase for any other value.
SpokenTime finnishTime(int hour, int minute);
