#include "alarm/TAlarmForm.h"

#include "alarm/NumberText.h"
#include "clock/HourForm.h"
#include "platform/DialogButtons.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"
#include "settings_store/LiveSettings.h"
#include "ui_TAlarmForm.h"

#include <QFocusEvent>
#include <QPushButton>
#include <QTime>

#include <optional>
#include <tuple>

namespace {

// The stored minutes after midnight as a time of day, and back; a stored
// value is always within the day.
QTime timeOfDay(int minutes)
{
    return QTime(minutes / 60, minutes % 60);
}

int minuteOfDay(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

// A number field's value, stored only when it is within the range; a value
// out of it leaves the stored one as it was.
void setInRange(LiveSettings& s, int32_t ClockSettings::*member, const QString& text, int low,
                int high)
{
    const int value = readNumber(text).value;
    if (value >= low && value <= high)
        s.set(member, value);
}

} // namespace

TAlarmForm::TAlarmForm(MessageBoxes& messages, FileChooser& files, ModalRunner& runner,
                       QWidget* parent)
    : ModalDialog(runner, parent), m_ui(std::make_unique<Ui::TAlarmForm>()), m_messages(messages),
      m_files(files)
{
    Ui::TAlarmForm& ui = *m_ui;
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(335, 379);

    // The arrows go on from the number a field shows, read as the dialog
    // reads its fields; an emptied field stands for 0, as it is stored.
    const UpDown::Reader reader = [](const QString& text) -> std::optional<int> {
        if (text.isEmpty())
            return 0;
        const NumberReading n = readNumber(text);
        return n.numeric ? std::optional(n.value) : std::nullopt;
    };
    for (auto [arrows, edit, minimum, maximum] :
         {std::tuple{ui.HourUpDown, ui.HourEdit, 0, 23},
          std::tuple{ui.MinUpDown, ui.MinEdit, 0, 59}, std::tuple{ui.AnnUpDown, ui.AnnEdit, 1, 60},
          std::tuple{ui.AlmIntUpDown, ui.AlarmIntEdit, 1, 60},
          std::tuple{ui.RateUpDown, ui.RateEdit, 50, 300},
          std::tuple{ui.VolumeUpDown, ui.VolumeEdit, 10, 200}}) {
        arrows->setReader(reader);
        arrows->setBuddy(edit);
        arrows->setRange(minimum, maximum);
    }
    ui.HourUpDown->setArrowNames(tr("Hour"));
    ui.MinUpDown->setArrowNames(tr("Minute"));
    ui.AnnUpDown->setArrowNames(tr("Announce interval"));
    ui.AlmIntUpDown->setArrowNames(tr("Alarm signal interval"));
    ui.RateUpDown->setArrowNames(tr("Speech rate"));
    ui.VolumeUpDown->setArrowNames(tr("Speech volume"));
    // Tens of percent: from the slowest to the fastest in 25 steps.
    ui.RateUpDown->setIncrement(10);
    ui.VolumeUpDown->setIncrement(10);
    // A step writes the minute as it is shown, two digits, in one change.
    ui.MinUpDown->setMinimumDigits(2);
    ui.AnnUpDown->setSubject(tr("Minutes between announcements"));
    ui.AlmIntUpDown->setSubject(tr("Seconds between signals"));
    ui.RateUpDown->setSubject(tr("Percent of the voice's normal rate"));
    ui.VolumeUpDown->setSubject(tr("Percent of the voice's normal volume"));

    DialogButtons::plain(*ui.ButtonBox);
    ui.ButtonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(ui.ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A check box set by the program raises the handler too when its state
    // changes, so the controls it governs always agree with it.
    connect(ui.AlarmCheck, &QCheckBox::toggled, this, &TAlarmForm::AlarmCheckClick);
    connect(ui.AnnCheck, &QCheckBox::toggled, this, &TAlarmForm::AnnCheckClick);
    connect(ui.QuietCheck, &QCheckBox::toggled, this, &TAlarmForm::QuietCheckClick);
    // Typed, pasted, set by an arrow or by the program: every change is
    // checked.
    connect(ui.HourEdit, &QLineEdit::textChanged, this, &TAlarmForm::HourEditChange);
    connect(ui.MinEdit, &QLineEdit::textChanged, this, &TAlarmForm::MinEditChange);
    connect(ui.AnnEdit, &QLineEdit::textChanged, this, &TAlarmForm::AnnEditChange);
    // The units beside the interval fields agree with the numbers shown.
    connect(ui.AnnEdit, &QLineEdit::textChanged, this, &TAlarmForm::showUnits);
    connect(ui.AlarmIntEdit, &QLineEdit::textChanged, this, &TAlarmForm::showUnits);
    showUnits();
    connect(ui.MinUpDown, &UpDown::clicked, this, &TAlarmForm::MinUpDownClick);
    connect(ui.BrButton, &QPushButton::clicked, this, &TAlarmForm::BrButtonClick);
    ui.MinEdit->installEventFilter(this);
    m_rateDescription = ui.RateEdit->accessibleDescription();
    m_volumeDescription = ui.VolumeEdit->accessibleDescription();
}

TAlarmForm::~TAlarmForm() = default;

bool TAlarmForm::runSetup(LiveSettings& settings)
{
    fill(settings.values());
    if (runModal() != QDialog::Accepted)
        return false;
    apply(settings);
    return true;
}

void TAlarmForm::fill(const ClockSettings& s)
{
    Ui::TAlarmForm& ui = *m_ui;
    m_euro = s.EuroStat;

    ui.AlarmCheck->setChecked(s.AlarmStat);
    if (!s.AlarmStat) {
        ui.HourEdit->setEnabled(false);
        ui.MinEdit->setEnabled(false);
        ui.AMRadio->setEnabled(false);
        ui.PMRadio->setEnabled(false);
    }
    ui.AnnCheck->setChecked(s.AnnStat);
    if (!s.AnnStat)
        ui.AnnEdit->setEnabled(false);

    if (m_euro) {
        ui.HourUpDown->setRange(0, 23);
        ui.HourUpDown->setPosition(s.AlarmHour);
    } else {
        // Noon shows as 12 with AM; the hours after it as 1 to 11 with PM.
        ui.HourUpDown->setRange(0, 12);
        ui.HourUpDown->setPosition(HourForm::shownHour(s.AlarmHour, false));
        if (s.AlarmHour <= 12)
            ui.AMRadio->setChecked(true);
        else
            ui.PMRadio->setChecked(true);
    }

    ui.MinUpDown->setPosition(s.AlarmMin);
    ui.AnnUpDown->setPosition(s.AnnMin);
    if (s.AlarmSound == 0)
        ui.BeepButton->setChecked(true);
    else
        ui.WaveButton->setChecked(true);
    ui.WaveFileEdit->setText(s.WaveFileName);
    ui.AlmIntUpDown->setPosition(s.AlarmInt);
    ui.AMRadio->setVisible(!m_euro);
    ui.PMRadio->setVisible(!m_euro);

    ui.QuietCheck->setChecked(s.QuietStat);
    QuietCheckClick();
    ui.QuietFromEdit->setTime(timeOfDay(s.QuietFrom));
    ui.QuietToEdit->setTime(timeOfDay(s.QuietTo));
    ui.RateUpDown->setPosition(s.SpeechRate);
    ui.VolumeUpDown->setPosition(s.SpeechVolume);
}

void TAlarmForm::setRateVolumeAvailable(bool available)
{
    Ui::TAlarmForm& ui = *m_ui;
    // Told where the pointer rests and where a screen reader reads the
    // fields, so that nobody wonders why they do not move.
    const QString reason =
        available ? QString() : tr("This language module cannot change the rate and volume.");
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui.RateLabel, ui.RateEdit, ui.RatePercentLabel,
                                         ui.VolumeLabel, ui.VolumeEdit, ui.VolumePercentLabel}) {
        w->setEnabled(available);
        w->setToolTip(reason);
    }
    ui.RateEdit->setAccessibleDescription(available ? m_rateDescription : reason);
    ui.VolumeEdit->setAccessibleDescription(available ? m_volumeDescription : reason);
}

void TAlarmForm::apply(LiveSettings& s)
{
    const Ui::TAlarmForm& ui = *m_ui;

    s.set(&ClockSettings::WaveFileName, ui.WaveFileEdit->text());
    s.set(&ClockSettings::AlarmStat, ui.AlarmCheck->isChecked());
    s.set(&ClockSettings::AnnStat, ui.AnnCheck->isChecked());
    s.set(&ClockSettings::AlarmSound, ui.BeepButton->isChecked() ? 0 : 1);

    setInRange(s, &ClockSettings::AnnMin, ui.AnnEdit->text(), 1, 60);

    // 12 with PM stays 12, noon, as 12 with AM does: the hour has to stay a
    // valid hour of the day for the tick to compare with.
    int hour = readNumber(ui.HourEdit->text()).value;
    if (!m_euro && ui.PMRadio->isChecked() && hour >= 0 && hour <= 11)
        hour += 12;
    if (hour >= 0 && hour <= 23)
        s.set(&ClockSettings::AlarmHour, hour);

    setInRange(s, &ClockSettings::AlarmMin, ui.MinEdit->text(), 0, 59);
    setInRange(s, &ClockSettings::AlarmInt, ui.AlarmIntEdit->text(), 1, 60);

    s.set(&ClockSettings::QuietStat, ui.QuietCheck->isChecked());
    s.set(&ClockSettings::QuietFrom, minuteOfDay(ui.QuietFromEdit->time()));
    s.set(&ClockSettings::QuietTo, minuteOfDay(ui.QuietToEdit->time()));
    setInRange(s, &ClockSettings::SpeechRate, ui.RateEdit->text(), 50, 300);
    setInRange(s, &ClockSettings::SpeechVolume, ui.VolumeEdit->text(), 10, 200);

    emit applied();
}

void TAlarmForm::AlarmCheckClick()
{
    const bool on = m_ui->AlarmCheck->isChecked();
    m_ui->HourEdit->setEnabled(on);
    m_ui->MinEdit->setEnabled(on);
    m_ui->AMRadio->setEnabled(on);
    m_ui->PMRadio->setEnabled(on);
}

void TAlarmForm::AnnCheckClick()
{
    m_ui->AnnEdit->setEnabled(m_ui->AnnCheck->isChecked());
}

void TAlarmForm::QuietCheckClick()
{
    const bool on = m_ui->QuietCheck->isChecked();
    m_ui->QuietFromEdit->setEnabled(on);
    m_ui->QuietToLabel->setEnabled(on);
    m_ui->QuietToEdit->setEnabled(on);
}

void TAlarmForm::HourEditChange()
{
    checkField(m_ui->HourEdit, 0, m_euro ? 23 : 12);
}

void TAlarmForm::MinEditChange()
{
    checkField(m_ui->MinEdit, 0, 59);
}

void TAlarmForm::AnnEditChange()
{
    checkField(m_ui->AnnEdit, 0, 60);
}

void TAlarmForm::MinEditExit()
{
    makeMinuteTwoDigits();
}

void TAlarmForm::MinUpDownClick(UpDown::Button)
{
    makeMinuteTwoDigits();
}

void TAlarmForm::FormShow()
{
    makeMinuteTwoDigits();
}

void TAlarmForm::BrButtonClick()
{
    const QString chosen =
        m_files.chooseOpenFile(this, m_ui->WaveFileEdit->text(), tr("WAV files (*.wav)"));
    m_ui->WaveFileEdit->setText(chosen);
}

void TAlarmForm::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    if (event->spontaneous())
        return;
    centreOnScreen();
    // Every opening starts at the first field, wherever the last one ended.
    m_ui->AlarmCheck->setFocus(Qt::TabFocusReason);
    FormShow();
}

bool TAlarmForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->MinEdit && event->type() == QEvent::FocusOut) {
        // Only a move to another control leaves the field; a message box or
        // another window taking the focus does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            MinEditExit();
    }
    return ModalDialog::eventFilter(watched, event);
}

void TAlarmForm::checkField(QLineEdit* edit, int low, int high)
{
    const QString text = edit->text();
    const NumberReading number = readNumber(text);
    if (!number.numeric && !text.isEmpty()) {
        m_messages.error(tr("Only numeric values allowed!"));
        edit->clear();
        return;
    }
    if (number.value < low || number.value > high) {
        m_messages.error(tr("Numeric value out of range!"));
        edit->clear();
    }
}

void TAlarmForm::showUnits()
{
    // Text that is no number counts as 0, as an emptied field does.
    const auto number = [](const QLineEdit* edit) { return readNumber(edit->text()).value; };
    //: The unit after the announcement interval's field; it agrees with the number in the field
    m_ui->AnnMinLabel->setText(tr("min&utes", nullptr, number(m_ui->AnnEdit)));
    //: The unit after the alarm signal interval's field; it agrees with the number in the field
    m_ui->SecLabel->setText(tr("seconds", nullptr, number(m_ui->AlarmIntEdit)));
}

void TAlarmForm::makeMinuteTwoDigits()
{
    const QString text = m_ui->MinEdit->text();
    if (text.size() == 1)
        m_ui->MinEdit->setText(QStringLiteral("0") + text);
}
