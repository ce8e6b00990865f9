#pragma once

#include "SpokenTime.h"

// The time hour:minute (0-23, 0-59) as the Czech module says it.
SpokenTime czechTime(int hour, int minute);
