#pragma once

#include "SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the English module says it.
SpokenTime englishTime(int hour, int minute);
