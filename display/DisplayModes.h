#pragma once

#include <QObject>
#include <QSize>

#include <functional>

class LcdPanel;
class QAction;
class QLabel;
class QTime;
class QWidget;
struct ClockReading;
struct ClockSettings;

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
    QLabel* MiniTime = nullptr;
    QWidget* MiniAnnButton = nullptr;
    QLabel* TimeLabel = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* DateTextLabel = nullptr;
    QLabel* AlarmLabel = nullptr;
    QLabel* AnnounceLabel = nullptr;
    QAction* MI_mini = nullptr;
    QAction* MI_normal = nullptr;
};

// Which display shows, the display font, the label texts, and the switch
// between the normal and the compact window. It holds the one record of
// whether the window stays on top, and keeps the window's outer size right
// once the window manager's frame is known.
class DisplayModes final : public QObject
{
public:
    static constexpr QSize CompactOuterSize{140, 60};
    static constexpr QSize NormalOuterSize{298, 191};
    // Frame assumed until the window is mapped (a thin border and a title bar).
    static constexpr QSize FallbackFrame{2, 21};

    explicit DisplayModes(const MainDisplayWidgets& widgets, QObject* parent = nullptr);
    ~DisplayModes() override;

    void SetDispFont(const ClockSettings& settings);

    // Start-up: hides only what the chosen display does not use.
    void hideUnusedDisplay(bool graphStat);
    // Sets all three display widgets after the choice.
    void applyDisplayChoice(bool graphStat);

    // Start-up texts: TimeLabel, MiniTime "0:00", DateLabel or its hiding,
    // and the indicator labels.
    void setInitialTexts(const ClockSettings& settings, const ClockReading& reading,
                         const QString& timeText);
    void setIndicatorTexts(const ClockSettings& settings);
    // The time as the clock formats it in the user's long time format.
    void showTimeText(const QString& timeText);
    void showMiniTime(const ClockReading& reading, bool euro);
    void showDateText(const ClockReading& reading);

    // Start-up: compact mode when stored, otherwise the normal menu states.
    void applyStartupMode(ClockSettings& settings);
    void MakeSmall(ClockSettings& settings);
    void MakeNormal(ClockSettings& settings, const std::function<void()>& reselectLanguage);

    bool stayOnTop() const { return m_stayOnTop; }
    // The frame size last measured or assumed.
    QSize frameExtra() const { return m_frameExtra; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOuterSize(QSize outer);
    void applyOuterSize();
    void setStayOnTop(bool on);

    MainDisplayWidgets m_w;
    QSize m_outer;
    QSize m_frameExtra = FallbackFrame;
    QSize m_appliedExtra;
    bool m_stayOnTop = false;
    bool m_correctionQueued = false;
};
