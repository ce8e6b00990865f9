#pragma once

#include <cstdint>

// The decoded local time and date, and the previous tick's values used to
// find out what changed.
struct ClockReading
{
    uint16_t Hour = 0; // 0-23, always the 24-hour value
    uint16_t Minute = 0;
    uint16_t Second = 0;
    uint16_t Day = 1;     // day of the month
    uint16_t WeekDay = 1; // 1 = Sunday ... 7 = Saturday
    bool IsPM = false;

    uint16_t PrevHour = 0;
    uint16_t PrevMinute = 0;
    uint16_t PrevSecond = 0;
    uint16_t PrevDay = 1;
    uint16_t PrevWeekDay = 1;
};
