#pragma once

#include <QString>

// What the display settings dialog changes in the main window.
class DisplaySettingsTarget
{
public:
    virtual ~DisplaySettingsTarget() = default;
    // Graphical: PaintBox1 shown, Panel2 and the window's Bevel1 hidden.
    // Otherwise the reverse.
    virtual void showGraphical(bool graphical) = 0;
    // DateLabel gets the text; DateLabel and DateTextLabel are shown.
    virtual void showDate(const QString& dayText) = 0;
    // DateLabel and DateTextLabel are hidden.
    virtual void hideDate() = 0;
    // Timer1 ticks every intervalMs milliseconds from now on.
    virtual void setTimerInterval(int intervalMs) = 0;
    // Runs FormPaint at once, which redraws the whole graphical panel.
    virtual void repaintPanel() = 0;
    // SetDispFont: the text display takes DispFontName and DispFontSize.
    virtual void setDispFont() = 0;
};
