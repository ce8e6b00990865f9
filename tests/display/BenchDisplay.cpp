// Prints what the panel's draws cost: a tick's seconds draw and a full repaint.

#include "clock/ClockReading.h"
#include "display/DisplayBitmaps.h"
#include "display/LcdPanel.h"
#include "settings_store/ClockSettings.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

template <typename F> double microsecondsPer(int rounds, F&& draw)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        draw(i);
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0 / rounds;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    DisplayBitmaps bitmaps;
    bitmaps.load();
    ClockSettings settings;
    settings.GraphStat = true;
    settings.AlarmStat = settings.AnnStat = settings.DateStat = true;

    for (int scale : {1, 2}) {
        LcdPanel panel;
        panel.setBitmaps(&bitmaps);
        panel.setRenderScale(scale);
        ClockReading r;
        r.Hour = 21;
        r.Day = 23;
        r.WeekDay = 3;
        r.IsPM = true;
        const int rounds = 20000;
        const double seconds = microsecondsPer(rounds, [&](int i) {
            r.Second = static_cast<uint16_t>(i % 60);
            panel.secondsDraw(r);
        });
        const double full = microsecondsPer(rounds / 10, [&](int i) {
            r.Second = static_cast<uint16_t>(i % 60);
            panel.fullRepaint(r, settings, false);
        });
        std::printf("scale %d: seconds draw %.2f us, full repaint %.2f us\n", scale, seconds, full);
    }
    return 0;
}
