#pragma once

#include <QObject>
#include <QSize>

#include <functional>

class Clock;
class ClockTicker;
class LcdPanel;
class LiveSettings;
class QAction;
class QLabel;
class QTime;
class QWidget;
class TimeText;
struct ClockReading;

// The main window's widgets that the display and the mode switches drive.
// None is owned; every pointer must be set.
struct MainDisplayWidgets
{
    QWidget* window = nullptr;
    QWidget* Panel1 = nullptr;
    LcdPanel* PaintBox1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Bevel1 = nullptr;
    QWidget* AnnounceButton = nullptr;
    TimeText* MiniTime = nullptr;
    QWidget* MiniAnnButton = nullptr;
    TimeText* TimeLabel = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* DateTextLabel = nullptr;
    QLabel* AlarmLabel = nullptr;
    QLabel* AnnounceLabel = nullptr;
    QAction* MI_mini = nullptr;
    QAction* MI_normal = nullptr;
};

// Which display shows, the display font, the label texts, and the switch
// between the normal and the compact window. It holds the one record of
// whether the window stays on top.
class DisplayModes final : public QObject
{
public:
    // Client areas, not outer sizes: window managers draw frames of every
    // width and height, and only a fixed client area keeps the content whole
    // under all of them. The compact one is what a 140 x 60 outer size
    // leaves inside a 3 px frame with a 22 px title.
    static constexpr QSize CompactClientSize{134, 35};
    static constexpr QSize NormalClientSize{292, 166};

    // The settings and the clock must outlive this object; the mode
    // switches change the settings through their owner.
    DisplayModes(const MainDisplayWidgets& widgets, LiveSettings& settings, const Clock& clock,
                 QObject* parent = nullptr);
    ~DisplayModes() override;

    void setDisplayFont();

    // Start-up: hides only what the chosen display does not use.
    void hideUnusedDisplay(bool graphStat);
    // Sets all three display widgets after the choice.
    void applyDisplayChoice(bool graphStat);

    // Start-up texts: TimeLabel, MiniTime "0:00", DateLabel or its hiding,
    // and the indicator labels.
    void setInitialTexts(const ClockReading& reading);
    void setIndicatorTexts();
    // The time as the clock formats it in the user's long time format.
    void showTimeText(const QString& timeText);
    void showMiniTime(const ClockReading& reading, bool euro);
    void showDateText(const ClockReading& reading);
    // Tells assistive tools, with the time, the date when it is shown and the
    // alarm and announcement settings; to be called again whenever one of
    // them changes.
    void describeTime(const ClockReading& reading);

    // From now on each change the ticker tells is shown in the display the
    // settings name at that moment: the panel's fields, or the text
    // display's time and date, and the compact time. The ticker must
    // outlive this object.
    void followClock(const ClockTicker& ticker);

    // Start-up: compact mode when stored, otherwise the normal menu states.
    void applyStartupMode();
    void makeCompact();
    void makeNormal(const std::function<void()>& reselectLanguage);

    bool stayOnTop() const { return m_stayOnTop; }

private:
    void setStayOnTop(bool on);
    void secondChanged(const ClockReading& reading);
    void minuteChanged(const ClockReading& reading);
    void hourChanged(const ClockReading& reading);
    void weekDayChanged(const ClockReading& reading);
    void dayChanged(const ClockReading& reading);

    MainDisplayWidgets m_w;
    LiveSettings& m_settings;
    const Clock& m_clock;
    bool m_stayOnTop = false;
};
