#pragma once

#include "SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Polish module says it.
SpokenTime polishTime(int hour, int minute);
