#pragma once

// The alarm's two flags: the alert is up, and it was confirmed in a minute
// that has not changed since. The alarm sets them, the tick reads them and
// clears AlarmDone at a change of minute.
struct AlarmFlags
{
    bool AlarmShowing = false;
    bool AlarmDone = false;
};
