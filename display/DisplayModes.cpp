#include "display/DisplayModes.h"

#include <QCoreApplication>

#include "clock/ClockReading.h"
#include "clock/ClockTicker.h"
#include "display/FitOnShow.h"
#include "display/LcdPanel.h"
#include "display/TextDisplay.h"
#include "display/TimeText.h"
#include "platform/Clock.h"
#include "settings_store/LiveSettings.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QTime>
#include <QWidget>
#include <QWindow>

DisplayModes::DisplayModes(const MainDisplayWidgets& widgets, LiveSettings& settings,
                           const Clock& clock, QObject* parent)
    : QObject(parent), m_w(widgets), m_settings(settings), m_clock(clock)
{}

DisplayModes::~DisplayModes() = default;

void DisplayModes::setDisplayFont()
{
    const ClockSettings& settings = m_settings.values();
    const TextDisplay::DispFontSizes sizes = TextDisplay::dispFontSizes(settings.DispFontSize);

    QFont time = TextDisplay::displayFont(settings.DispFontName, sizes.time);
    time.setBold(true);
    m_w.TimeLabel->setFont(time);
    m_w.DateLabel->setFont(TextDisplay::displayFont(settings.DispFontName, sizes.date));

    // The indicator labels keep their typeface; only the size follows.
    for (QLabel* label : {m_w.AlarmLabel, m_w.AnnounceLabel}) {
        QFont f = label->font();
        f.setPointSize(sizes.labels);
        label->setFont(f);
    }
    FitOnShow::fit(m_w.DateLabel);
    FitOnShow::fit(m_w.AlarmLabel);
    FitOnShow::fit(m_w.AnnounceLabel);
}

void DisplayModes::hideUnusedDisplay(bool graphStat)
{
    if (graphStat) {
        m_w.Panel2->hide();
        m_w.Bevel1->hide();
    } else {
        m_w.PaintBox1->hide();
    }
}

void DisplayModes::applyDisplayChoice(bool graphStat)
{
    m_w.PaintBox1->setVisible(graphStat);
    m_w.Panel2->setVisible(!graphStat);
    m_w.Bevel1->setVisible(!graphStat);
}

void DisplayModes::setInitialTexts(const ClockReading& reading)
{
    showTimeText(m_clock.timeToStr(QTime(reading.Hour, reading.Minute, reading.Second)));
    m_w.MiniTime->showTime(QStringLiteral("0:00"));
    FitOnShow::fit(m_w.MiniTime);
    if (m_settings.values().DateStat) {
        showDateText(reading);
    } else {
        m_w.DateLabel->hide();
        m_w.DateTextLabel->hide();
    }
    setIndicatorTexts();
}

void DisplayModes::setIndicatorTexts()
{
    const ClockSettings& settings = m_settings.values();
    m_w.AlarmLabel->setText(TextDisplay::alarmText(settings.AlarmStat));
    FitOnShow::fit(m_w.AlarmLabel);
    m_w.AnnounceLabel->setText(TextDisplay::announceText(settings.AnnStat));
    FitOnShow::fit(m_w.AnnounceLabel);
}

void DisplayModes::showTimeText(const QString& timeText)
{
    m_w.TimeLabel->showTime(timeText);
}

void DisplayModes::showMiniTime(const ClockReading& reading, bool euro)
{
    m_w.MiniTime->showTime(TextDisplay::miniTimeText(reading.Hour, reading.Minute, euro));
    FitOnShow::fit(m_w.MiniTime);
}

void DisplayModes::showDateText(const ClockReading& reading)
{
    m_w.DateLabel->setText(TextDisplay::twoCharNumber(reading.Day));
    FitOnShow::fit(m_w.DateLabel);
}

void DisplayModes::followClock(const ClockTicker& ticker)
{
    connect(&ticker, &ClockTicker::secondChanged, this, &DisplayModes::secondChanged);
    connect(&ticker, &ClockTicker::minuteChanged, this, &DisplayModes::minuteChanged);
    connect(&ticker, &ClockTicker::hourChanged, this, &DisplayModes::hourChanged);
    connect(&ticker, &ClockTicker::weekDayChanged, this, &DisplayModes::weekDayChanged);
    connect(&ticker, &ClockTicker::dayChanged, this, &DisplayModes::dayChanged);
}

void DisplayModes::secondChanged(const ClockReading& r)
{
    const ClockSettings& s = m_settings.values();
    if (s.GraphStat && !s.MiniStat) {
        m_w.PaintBox1->secondsDraw(r);
        return;
    }
    // The time of the reading this tick took: no second look at the clock.
    showTimeText(m_clock.timeToStr(QTime(r.Hour, r.Minute, r.Second)));
    if (s.MiniStat)
        showMiniTime(r, s.EuroStat);
}

// The panel's other fields are drawn whenever it is the chosen display, even
// while the compact window hides it, so that it is whole when it comes back.
void DisplayModes::minuteChanged(const ClockReading& r)
{
    if (m_settings.values().GraphStat)
        m_w.PaintBox1->minutesDraw(r);
}

void DisplayModes::hourChanged(const ClockReading& r)
{
    const ClockSettings& s = m_settings.values();
    if (!s.GraphStat)
        return;
    m_w.PaintBox1->hoursDraw(r, s.EuroStat);
    if (!s.EuroStat)
        m_w.PaintBox1->amPmDraw(r);
}

void DisplayModes::weekDayChanged(const ClockReading& r)
{
    if (m_settings.values().GraphStat)
        m_w.PaintBox1->weekDayDraw(r.WeekDay, r.PrevWeekDay);
}

void DisplayModes::dayChanged(const ClockReading& r)
{
    const ClockSettings& s = m_settings.values();
    if (!s.DateStat)
        return;
    if (s.GraphStat) {
        m_w.PaintBox1->dateDraw(r);
    } else {
        showDateText(r);
        describeTime(r);
    }
}

void DisplayModes::describeTime(const ClockReading& reading)
{
    const ClockSettings& settings = m_settings.values();
    TextDisplay::ShownState state;
    state.alarmOn = settings.AlarmStat;
    state.alarmHour = settings.AlarmHour;
    state.alarmMin = settings.AlarmMin;
    state.euro = settings.EuroStat;
    state.announceOn = settings.AnnStat;
    state.announceMinutes = settings.AnnMin;
    // The compact window shows no date.
    m_w.MiniTime->setStateText(TextDisplay::stateText(state));
    state.day = settings.DateStat && !settings.GraphStat ? reading.Day : 0;
    m_w.TimeLabel->setStateText(TextDisplay::stateText(state));
}

void DisplayModes::applyStartupMode()
{
    if (m_settings.values().MiniStat) {
        makeCompact();
    } else {
        m_w.MI_mini->setEnabled(true);
        m_w.MI_normal->setEnabled(false);
    }
}

void DisplayModes::makeCompact()
{
    m_w.PaintBox1->hide();
    m_w.Panel1->hide();
    m_w.Panel2->hide();
    m_w.Bevel1->hide();
    m_w.AnnounceButton->hide();
    m_w.window->setFixedSize(CompactClientSize);
    m_w.window->setWindowTitle(QCoreApplication::translate("DisplayModes", "Clock"));
    m_w.MiniTime->show();
    m_w.MiniAnnButton->show();
    if (m_settings.values().OnTop)
        setStayOnTop(true);
    m_settings.set(&ClockSettings::MiniStat, true);
    m_w.MI_mini->setEnabled(false);
    m_w.MI_normal->setEnabled(true);
}

void DisplayModes::makeNormal(const std::function<void()>& reselectLanguage)
{
    m_w.window->setFixedSize(NormalClientSize);
    m_w.window->setWindowTitle(QStringLiteral("Polyhora"));
    m_w.Panel1->show();
    if (m_settings.values().GraphStat) {
        m_w.PaintBox1->show();
    } else {
        m_w.Panel2->show();
        m_w.Bevel1->show();
    }
    m_w.AnnounceButton->show();
    m_w.MiniTime->hide();
    m_w.MiniAnnButton->hide();
    // Always back to the normal style: OnTop may have been turned off while
    // the window was compact, and a normal window must never stay on top.
    if (m_stayOnTop)
        setStayOnTop(false);
    m_settings.set(&ClockSettings::MiniStat, false);
    m_w.MI_mini->setEnabled(true);
    m_w.MI_normal->setEnabled(false);
    if (reselectLanguage)
        reselectLanguage();
}

void DisplayModes::setStayOnTop(bool on)
{
    m_stayOnTop = on;
    // Changing the flag through the widget would destroy and re-create a
    // visible native window; the native handle takes it in place.
    if (QWindow* handle = m_w.window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        m_w.window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
}
