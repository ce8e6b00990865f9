#include "clock/HourForm.h"

namespace HourForm {

int shownHour(int hour, bool euro)
{
    return (!euro && hour > 12) ? hour - 12 : hour;
}

bool isPM(int hour)
{
    return hour >= 12;
}

} // namespace HourForm
