#pragma once

#include "modules/phrases/SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Italian module says it; an empty
// phrase for any other value.
SpokenTime italianTime(int hour, int minute);
