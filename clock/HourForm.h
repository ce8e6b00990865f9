#pragma once

// The one place where an hour of the day, always held in 24-hour form, is
// turned into the 12-hour form it is shown in.
namespace HourForm {

// The hour as shown: 13-23 as 1-11 in 12-hour form; 0 stays 0 and 12 stays 12.
// In 24-hour form (euro) the hour as it is.
int shownHour(int hour, bool euro);

// PM from noon to 23, AM from midnight to 11.
bool isPM(int hour);

} // namespace HourForm
