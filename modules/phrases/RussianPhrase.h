#pragma once

#include "SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Russian module says it.
SpokenTime russianTime(int hour, int minute);
