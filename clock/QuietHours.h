#pragma once

// Quiet hours: the minutes of the day, from `from` up to but not including
// `to` (minutes after midnight, 0-1439), in which no periodic announcement
// is made. The range may wrap past midnight (22:00-07:00); from = to is no
// quiet time at all, rather than the whole day.
namespace QuietHours {

constexpr bool covers(int from, int to, int minuteOfDay)
{
    if (from == to)
        return false;
    if (from < to)
        return minuteOfDay >= from && minuteOfDay < to;
    return minuteOfDay >= from || minuteOfDay < to;
}

} // namespace QuietHours
