#pragma once

#include "SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Spanish module says it.
SpokenTime spanishTime(int hour, int minute);
