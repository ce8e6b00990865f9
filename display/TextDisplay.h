#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QTime>

// Texts and font sizes of the text display, as pure functions.
namespace TextDisplay {

// A number right-aligned in two characters: 5 -> " 5", 23 -> "23".
QString twoCharNumber(int value);

// The compact window's time: " 9:05 AM", "12:30 PM", "21:05" (24-hour form).
QString miniTimeText(int hour, int minute, bool euro);

QString alarmText(bool alarmOn);
QString announceText(bool announceOn);

// What the text display shows beside the time, in words for assistive
// tools: "date 14, alarm on at 6:58, announce every 15 minutes". The date
// only when it is shown (day 0: not shown); the alarm time in the hour form
// the clock shows.
struct ShownState
{
    int day = 0;
    bool alarmOn = false;
    int alarmHour = 0;
    int alarmMin = 0;
    bool euro = true;
    bool announceOn = false;
    int announceMinutes = 0;
};
QString stateText(const ShownState& state);

struct DispFontSizes
{
    int time;   // TimeLabel
    int date;   // DateLabel
    int labels; // AlarmLabel and AnnounceLabel

    bool operator==(const DispFontSizes&) const = default;
};

// Point sizes that follow from the chosen display font size.
DispFontSizes dispFontSizes(int size);

// A font for a stored typeface name and point size. When the system lacks the
// typeface, the closest sans-serif face stands in; the name asked for is kept
// as it is, so storing family() gives back the stored name.
QFont displayFont(const QString& family, int pointSize);

// The installed face that shows a stored face name: the name itself when it
// is installed, otherwise the one that stands in for it.
QString shownFace(const QString& face, int pointSize);

} // namespace TextDisplay
