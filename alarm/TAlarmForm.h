#pragma once

#include "alarm/ModalDialog.h"
#include "platform/UpDown.h"

#include <memory>

class FileChooser;
class MessageBoxes;
class QLineEdit;
struct ClockSettings;
class LiveSettings;

namespace Ui {
class TAlarmForm;
}

// The alarm settings dialog: the daily alarm, the periodic announcement,
// the alarm signal, and the quiet hours and the voice of the speech. It works on copies of the
// settings and hands them back only after OK.
class TAlarmForm final : public ModalDialog
{
    Q_OBJECT
public:
    TAlarmForm(MessageBoxes& messages, FileChooser& files, ModalRunner& runner,
               QWidget* parent = nullptr);
    ~TAlarmForm() override;

    // The whole of the Alarm setup command: fills the dialog, shows it and,
    // when it is closed with OK, writes the values back. True after OK.
    bool runSetup(LiveSettings& settings);
    // Puts the settings into the controls.
    void fill(const ClockSettings& settings);
    // Takes the controls' values, each with its own range check, into the
    // settings one by one.
    void apply(LiveSettings& settings);
    // Whether the language module loaded now takes a rate and a volume; the
    // two fields are disabled, and say why, when it does not.
    void setRateVolumeAvailable(bool available);

    void AlarmCheckClick();
    void AnnCheckClick();
    void QuietCheckClick();
    void HourEditChange();
    void MinEditChange();
    void AnnEditChange();
    void MinEditExit();
    void MinUpDownClick(UpDown::Button button);
    void FormShow();
    void BrButtonClick();

signals:
    // Every value is taken: the panel's indicators may follow.
    void applied();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rejects text that is no number or lies outside low..high and empties
    // the field then. The empty field passes.
    void checkField(QLineEdit* edit, int low, int high);
    void makeMinuteTwoDigits();
    // Writes the units beside the interval fields in the form their numbers
    // ask for (one form in English, three in Russian or Polish).
    void showUnits();

    std::unique_ptr<Ui::TAlarmForm> m_ui;
    MessageBoxes& m_messages;
    FileChooser& m_files;
    // The hour form the dialog was filled in: true for 24-hour.
    bool m_euro = true;
    // What the rate and volume fields tell assistive tools while they work.
    QString m_rateDescription;
    QString m_volumeDescription;
};
