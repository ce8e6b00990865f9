#pragma once

#include "SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Finnish module says it.
SpokenTime finnishTime(int hour, int minute);
