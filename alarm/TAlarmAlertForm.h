#pragma once

#include "alarm/ModalDialog.h"

#include <memory>

class QPushButton;
class QTimer;
class Sound;
struct ClockSettings;

namespace Ui {
class TAlarmAlertForm;
}

// The alert that stands while the alarm rings. While it is shown it gives a
// signal at once and then every AlarmInt seconds until the user confirms.
class TAlarmAlertForm final : public ModalDialog
{
    Q_OBJECT
public:
    // The settings are read afresh at every showing and every signal.
    TAlarmAlertForm(const ClockSettings& settings, Sound& sound, ModalRunner& runner,
                    QWidget* parent = nullptr);
    ~TAlarmAlertForm() override;

    // Raised each time the alert is shown: the signal interval, then the
    // first signal at once.
    void FormShow();
    // One signal: the beep, or the wave file.
    void AlarmTimerTimer();

    QPushButton* okButton() const;
    // What the alert says: "Your alarm time has arrived!".
    QString message() const;
    // Confirms the alarm as OK does, from elsewhere (a desktop notice).
    void confirm();

    // Repeats the signal while the alert is up.
    QTimer* AlarmTimer = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TAlarmAlertForm> m_ui;
    const ClockSettings& m_settings;
    Sound& m_sound;
    // The application is ending (a session's end, say): the close that asks
    // of each window is let through.
    bool m_quitting = false;
};
