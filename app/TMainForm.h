#pragma once

#include "ClockSettings.h"
#include "ClockTick.h"
#include "Services.h"
#include "TickTarget.h"

#include <QWidget>
#include <functional>
#include <memory>

class QDialog;
class QMenu;
class TickTimer;
class TInfoForm;

namespace Ui {
class TMainForm;
}

// The main window: owns all state of the clock and runs its creation, paint
// and close duties.
class TMainForm final : public QWidget, private TickTarget
{
    Q_OBJECT
public:
    struct Options
    {
        // Shown on the welcome dialog.
        QString webAddress;
        // Runs a modal dialog; tests replace it so that nothing blocks.
        std::function<int(QDialog&)> execDialog;
    };

    TMainForm(const Services& services, Options options, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The four dialogs, created after the main window.
    void setInfoForm(TInfoForm* form) { m_infoForm = form; }

    // Handlers and operations.
    void FormCreate();
    void FormPaint();
    void FormClose();
    void Timer1Timer();

    // Stores the settings without closing, for the end of a session.
    void storeSettings();
    bool isClosed() const { return m_closed; }

    // State the window owns.
    ClockSettings settings;
    WindowPosition position;
    ClockReading reading;
    AlarmFlags flags;
    bool SpeakThreadMade = false;
    bool FirstRun = false;
    QString SelLangName;

    Ui::TMainForm& ui() { return *m_ui; }
    TickTimer& timer1() { return *m_timer1; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // TickTarget: what the tick drives.
    void secondsDraw() override;
    void showTimeText() override;
    void showMiniTime() override;
    void minutesDraw() override;
    void startAnnouncement() override;
    void hoursDraw() override;
    void amPmDraw() override;
    void weekDayDraw(int weekDay, int prevWeekDay) override;
    void dateDraw() override;
    void showDateText() override;
    void alarm() override;

    void createSequence();
    void loadSettings();
    void placeWindow();
    void setInitialTexts();
    void showWelcome();
    void reportError(const QString& message);
    int execDialog(QDialog& dialog);

    // Runs a handler; an error it does not catch goes to the application's
    // error box and ends only that handler.
    template <class F> void guarded(F&& f);

    Services m_services;
    Options m_options;
    std::unique_ptr<Ui::TMainForm> m_ui;
    std::unique_ptr<TickTimer> m_timer1;
    TInfoForm* m_infoForm = nullptr;
    bool m_closed = false;
    bool m_settingsLoaded = false;
};
