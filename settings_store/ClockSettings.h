#pragma once

#include <QString>
#include <cstdint>

// The persisted user settings, each named after its stored value.
// The window position is stored with them but lives in the window's geometry.
struct ClockSettings
{
    int32_t AlarmHour = 0;
    int32_t AlarmMin = 0;
    int32_t AnnMin = 60;
    int32_t AlarmSound = 0;
    int32_t DispFontSize = 24;
    int32_t SelLang = 0;
    int32_t TimerInt = 100;
    int32_t AlarmInt = 5;
    bool AnnStat = false;
    bool AlarmStat = false;
    bool DateStat = false;
    bool MiniStat = false;
    bool OnTop = true;
    bool GraphStat = false;
    bool EuroStat = false;
    bool TrayStat = false;
    QString DispFontName = QStringLiteral("MS Sans Serif");
    QString WaveFileName;
    // Quiet hours: no periodic announcement in the minutes from QuietFrom up
    // to, not including, QuietTo (minutes after midnight, 0-1439; the range
    // may wrap past midnight, and QuietFrom = QuietTo means none).
    bool QuietStat = false;
    int32_t QuietFrom = 22 * 60;
    int32_t QuietTo = 7 * 60;
    // The voice, in percent of the language module's normal rate (50-300)
    // and volume (10-200).
    int32_t SpeechRate = 100;
    int32_t SpeechVolume = 100;

    bool operator==(const ClockSettings&) const = default;
};

// Where the main window's frame stands on the screen.
struct WindowPosition
{
    int32_t WindowTop = 100;
    int32_t WindowLeft = 100;

    bool operator==(const WindowPosition&) const = default;
};
