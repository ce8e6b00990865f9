#include "dialogs/TSettingsForm.h"

#include "platform/Autostart.h"
#include "platform/DialogButtons.h"
#include "platform/ModalRunner.h"
#include "platform/WindowPlacement.h"

#include "clock/ClockReading.h"
#include "display/TextDisplay.h"
#include "settings_store/LiveSettings.h"
#include "ui_TSettingsForm.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int IntervalMinimum = 100;
constexpr int IntervalMaximum = 1000;
constexpr int IntervalStep = 100;
// The display font group's height where the style's frame leaves room.
constexpr int FontGroupHeight = 45;
constexpr int BevelTop = 195;
constexpr int ButtonsTop = 222;
constexpr int DialogHeight = 264;

} // namespace

TSettingsForm::TSettingsForm(LiveSettings& settings, const FontChooserFactory& makeFontChooser,
                             ModalRunner& runner, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TSettingsForm>()), m_settings(settings),
      m_runner(runner)
{
    m_ui->setupUi(this);
    // A fixed dialog frame: no resizing, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(321, DialogHeight);

    if (makeFontChooser)
        m_fontChooser = makeFontChooser(this);

    m_ui->UpDown1->setRange(IntervalMinimum, IntervalMaximum);
    m_ui->UpDown1->setIncrement(IntervalStep);
    m_ui->UpDown1->setPosition(IntervalMinimum);
    m_ui->UpDown1->setBuddy(m_ui->UpdateEdit);
    m_ui->UpDown1->setArrowNames(tr("Update interval"));
    m_ui->UpDown1->setSubject(tr("In milliseconds"));
    // The field's caption reads before the field, not after it: the two
    // lines take the field's place at the top of the group and the field
    // with its arrows moves below them.
    const int captionTop = m_ui->UpdateEdit->y();
    const int fieldTop =
        m_ui->StaticText2->geometry().bottom() + 1 - m_ui->StaticText1->y() + captionTop + 4;
    m_ui->StaticText2->move(m_ui->StaticText2->x(),
                            captionTop + m_ui->StaticText2->y() - m_ui->StaticText1->y());
    m_ui->StaticText1->move(m_ui->StaticText1->x(), captionTop);
    m_ui->UpdateEdit->move(m_ui->UpdateEdit->x(), fieldTop);
    m_ui->UpDown1->move(m_ui->UpDown1->x(), fieldTop);

    // The tick follows the change of second whatever the value says; the
    // field stays so that the stored value can still be seen and kept.
    m_ui->UpdateEdit->setToolTip(
        tr("The clock updates just after every change of second, whatever this "
           "says. The value is kept with your settings."));

    DialogButtons::placeOkCancel(*m_ui->BitBtn1, *m_ui->BitBtn2);

    m_fontShownLabel = new QLabel(m_ui->GroupBox3);
    m_fontShownLabel->setObjectName(QStringLiteral("FontShownLabel"));
    m_fontShownLabel->hide();
    // Shown once there is an autostart record to show.
    m_ui->AutostartCheck->hide();
    placeFontGroup();

    // toggled fires for the user's clicks and for every change made by the
    // program, and never when the box is set to the state it already has.
    connect(m_ui->GraphCheck, &QCheckBox::toggled, this, &TSettingsForm::GraphCheckClick);
    connect(m_ui->ChangeButton, &QPushButton::clicked, this, &TSettingsForm::ChangeButtonClick);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TSettingsForm::~TSettingsForm() = default;

bool TSettingsForm::runSetup(const ClockReading& reading)
{
    fillFromSettings();
    WindowPlacement::centreOnScreen(*this);
    // Every opening starts at the first field, wherever the last one ended.
    m_ui->GraphCheck->setFocus(Qt::TabFocusReason);
    if (m_runner.runModal(*this) != QDialog::Accepted)
        return false;
    applySettings(reading);
    return true;
}

void TSettingsForm::fillFromSettings()
{
    const ClockSettings& s = m_settings.values();
    m_ui->GraphCheck->setChecked(s.GraphStat);
    m_ui->EuroCheck->setChecked(s.EuroStat);
    // The 24-hour box follows the display kind at every opening as well, so
    // what the dialog offers never depends on how it was left last time.
    m_ui->EuroCheck->setEnabled(s.GraphStat);
    setFontChoiceAvailable(!s.GraphStat);
    m_ui->DateCheck->setChecked(s.DateStat);
    m_ui->OnTopCheck->setChecked(s.OnTop);
    m_ui->UpdateEdit->setText(QString::number(s.TimerInt));
    showFontDescription();
    // The desktop's record is the setting: read afresh at every opening, as
    // the user may have changed it in the desktop's own settings.
    if (m_autostart)
        m_ui->AutostartCheck->setChecked(m_autostart->isEnabled());
}

void TSettingsForm::applySettings(const ClockReading& reading)
{
    const ClockSettings& s = m_settings.values();
    m_settings.set(&ClockSettings::GraphStat, m_ui->GraphCheck->isChecked());
    emit displayKindApplied(s.GraphStat);

    m_settings.set(&ClockSettings::EuroStat, m_ui->EuroCheck->isChecked());
    m_settings.set(&ClockSettings::DateStat, m_ui->DateCheck->isChecked());
    // Only stored: the stay-on-top style changes when compact mode is entered
    // or left.
    m_settings.set(&ClockSettings::OnTop, m_ui->OnTopCheck->isChecked());

    // With the graphical panel the date labels sit hidden inside the text
    // display and are left alone.
    if (!s.GraphStat) {
        if (s.DateStat)
            emit dateShown(QStringLiteral("%1").arg(reading.Day, 2));
        else
            emit dateHidden();
    }

    // The edit only ever holds what was filled in or what the arrows wrote,
    // so its text is taken as it stands. The tick follows the setting.
    bool ok = false;
    const int interval = m_ui->UpdateEdit->text().toInt(&ok);
    if (ok)
        m_settings.set(&ClockSettings::TimerInt, interval);

    if (s.GraphStat)
        emit panelRepaintNeeded();

    // Last: a record that cannot be changed is reported with the rest done.
    if (m_autostart && m_ui->AutostartCheck->isChecked() != m_autostart->isEnabled())
        m_autostart->setEnabled(m_ui->AutostartCheck->isChecked());
}

void TSettingsForm::setAutostart(Autostart* autostart)
{
    m_autostart = autostart;
    m_ui->AutostartCheck->setVisible(autostart != nullptr);
    placeBelowFontGroup();
}

void TSettingsForm::setStayOnTopAvailable(bool available)
{
    QCheckBox* box = m_ui->OnTopCheck;
    box->setEnabled(available);
    const QString why =
        available ? QString()
                  : tr("This desktop does not let a program keep its window above the others. "
                       "The manual tells how a window rule of the desktop can.");
    box->setToolTip(why);
    box->setAccessibleDescription(why);
}

QString TSettingsForm::fontDescription(const QString& name, int pointSize)
{
    return tr("%1 %2 pt").arg(name).arg(pointSize);
}

void TSettingsForm::GraphCheckClick()
{
    const bool graphical = m_ui->GraphCheck->isChecked();
    m_ui->EuroCheck->setEnabled(graphical);
    setFontChoiceAvailable(!graphical);
}

void TSettingsForm::ChangeButtonClick()
{
    if (!m_fontChooser)
        return;
    const ClockSettings& s = m_settings.values();
    const std::optional<FontChoice> choice = m_fontChooser->choose(s.DispFontName, s.DispFontSize);
    if (!choice)
        return;
    if (*choice == FontChoice{s.DispFontName, s.DispFontSize})
        return;
    // Final at once, whichever button closes the dialog later.
    m_settings.edit([&](ClockSettings& edited) {
        edited.DispFontName = choice->face;
        edited.DispFontSize = choice->pointSize;
    });
    showFontDescription();
    emit dispFontChanged();
}

void TSettingsForm::showFontDescription()
{
    const ClockSettings& s = m_settings.values();
    QLabel* label = m_ui->FontLabel;
    label->setText(fontDescription(s.DispFontName, s.DispFontSize));
    // A stored face that is not installed is named as stored, and the face
    // the display shows in its place beside it.
    const QString shown = TextDisplay::shownFace(s.DispFontName, s.DispFontSize);
    const bool differs = shown.compare(s.DispFontName, Qt::CaseInsensitive) != 0;
    // Without the maker's name Qt adds where two makers offer one family.
    const QString shownName = shown.section(QStringLiteral(" ["), 0, 0);
    m_fontShownLabel->setText(differs ? tr("Shown as %1").arg(shownName) : QString());
    m_fontShownLabel->setVisible(differs);
    label->setAccessibleDescription(m_fontShownLabel->text());
    placeFontGroup();
}

void TSettingsForm::placeFontGroup()
{
    // The group's frame and title take what the style needs; the texts and
    // the button are centred in what is left. When that is too little the
    // group grows, and the line above OK and Cancel moves down with it.
    QGroupBox* group = m_ui->GroupBox3;
    QLabel* label = m_ui->FontLabel;
    QPushButton* button = m_ui->ChangeButton;
    constexpr int Margin = 2;
    const int lineHeight =
        std::max(label->sizeHint().height(), m_fontShownLabel->sizeHint().height());
    const int textHeight = lineHeight * (m_fontShownLabel->isVisibleTo(this) ? 2 : 1);
    const int needed = std::max(button->height(), textHeight) + 2 * Margin;
    const QMargins frame = group->contentsMargins();
    const int height = std::max(FontGroupHeight, frame.top() + frame.bottom() + needed);
    group->setGeometry(group->x(), group->y(), group->width(), height);
    const QRect inner = group->contentsRect();

    button->move(button->x(), inner.top() + (inner.height() - button->height()) / 2);
    const int textLeft = label->x();
    const int textWidth = button->x() - 8 - textLeft;
    const int textTop = inner.top() + (inner.height() - textHeight) / 2;
    label->setGeometry(textLeft, textTop, textWidth, lineHeight);
    m_fontShownLabel->setGeometry(textLeft, textTop + lineHeight, textWidth, lineHeight);
    placeBelowFontGroup();
}

void TSettingsForm::placeBelowFontGroup()
{
    // Below the font group: the autostart box where there is one, then the
    // line above OK and Cancel and the buttons, and the dialog grows by what
    // they moved down.
    int below = m_ui->GroupBox3->geometry().bottom() + 1;
    QCheckBox* autostart = m_ui->AutostartCheck;
    if (!autostart->isHidden()) {
        autostart->move(autostart->x(), below + 6);
        below = autostart->geometry().bottom() + 1;
    }
    const int bevelTop = std::max(BevelTop, below);
    m_ui->Bevel1->move(m_ui->Bevel1->x(), bevelTop);
    const int buttonsTop = bevelTop + ButtonsTop - BevelTop;
    m_ui->BitBtn1->move(m_ui->BitBtn1->x(), buttonsTop);
    m_ui->BitBtn2->move(m_ui->BitBtn2->x(), buttonsTop);
    setFixedSize(width(), buttonsTop + DialogHeight - ButtonsTop);
}

void TSettingsForm::setFontChoiceAvailable(bool available)
{
    m_ui->ChangeButton->setEnabled(available);
    // The label stays enabled; only its colour says whether the font applies.
    const QPalette::ColorGroup group = available ? QPalette::Active : QPalette::Disabled;
    const QColor colour = palette().color(group, QPalette::WindowText);
    QPalette labelPalette = m_ui->FontLabel->palette();
    labelPalette.setColor(QPalette::WindowText, colour);
    m_ui->FontLabel->setPalette(labelPalette);
    m_fontShownLabel->setPalette(labelPalette);
}
