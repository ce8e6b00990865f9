#pragma once

#include "settings_store/ClockSettings.h"

#include <QString>

// Settings of a numbered copy of the program: every value tells which copy
// wrote it, and the texts are long enough that writing the file takes a
// while, so that a kill or a second copy can land in the middle.
namespace FaultSettings {

inline ClockSettings settings(int tag)
{
    ClockSettings s;
    s.AlarmStat = tag % 2;
    s.AnnStat = !(tag % 2);
    s.DateStat = tag % 2;
    s.GraphStat = !(tag % 2);
    s.EuroStat = tag % 2;
    s.MiniStat = !(tag % 2);
    s.TrayStat = tag % 2;
    s.OnTop = !(tag % 2);
    s.TimerInt = 100 + tag;
    s.AlarmInt = 1 + tag;
    s.SelLang = tag;
    s.AlarmHour = tag % 24;
    s.AlarmMin = tag % 60;
    s.AnnMin = 1 + tag % 60;
    s.AlarmSound = tag % 3;
    s.WaveFileName = QStringLiteral("/sounds/copy-%1/").arg(tag) + QString(20000, QLatin1Char('w'));
    s.DispFontName = QStringLiteral("Font of copy %1").arg(tag);
    s.DispFontSize = 8 + tag;
    return s;
}

inline WindowPosition position(int tag)
{
    WindowPosition p;
    p.WindowTop = 10 + tag;
    p.WindowLeft = 20 + tag;
    return p;
}

} // namespace FaultSettings
