#include "alarm/TAlarmAlertForm.h"

#include "platform/DialogButtons.h"
#include "platform/Sound.h"
#include "settings_store/ClockSettings.h"
#include "ui_TAlarmAlertForm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace {

// Screen readers present an alert at once, with its texts, where a dialog
// would wait to be explored.
QAccessibleInterface* alertFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TAlarmAlertForm") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

TAlarmAlertForm::TAlarmAlertForm(const ClockSettings& settings, Sound& sound, ModalRunner& runner,
                                 QWidget* parent)
    : ModalDialog(runner, parent), m_ui(std::make_unique<Ui::TAlarmAlertForm>()),
      m_settings(settings), m_sound(sound)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&alertFactory);
        return true;
    }();
    (void)factoryInstalled;
    m_ui->setupUi(this);
    // A title bar without system menu or close box: OK is the one way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(219, 130);

    AlarmTimer = new QTimer(this);
    AlarmTimer->setObjectName(QStringLiteral("AlarmTimer"));
    AlarmTimer->setInterval(5000);
    connect(AlarmTimer, &QTimer::timeout, this, &TAlarmAlertForm::AlarmTimerTimer);

    DialogButtons::plain(*m_ui->ButtonBox);
    // Watches the application for its end. Installed from the event loop:
    // a filter added while an event passes the application's filters (the
    // key that opens the first dialog) would make it pass one of them twice.
    QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });

    QPushButton* ok = okButton();
    ok->setDefault(true);
    connect(m_ui->ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

TAlarmAlertForm::~TAlarmAlertForm() = default;

QPushButton* TAlarmAlertForm::okButton() const
{
    return m_ui->ButtonBox->button(QDialogButtonBox::Ok);
}

QString TAlarmAlertForm::message() const
{
    return m_ui->Label1->text();
}

void TAlarmAlertForm::confirm()
{
    if (isVisible())
        okButton()->click();
}

void TAlarmAlertForm::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    if (event->spontaneous())
        return;
    centreOnScreen();
    okButton()->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    FormShow();
}

void TAlarmAlertForm::keyPressEvent(QKeyEvent* event)
{
    // Esc would close the alert without the confirmation it asks for.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    ModalDialog::keyPressEvent(event);
}

void TAlarmAlertForm::closeEvent(QCloseEvent* event)
{
    // A close request from the window manager (Alt+F4, a panel's menu) is
    // the same escape as Esc: only OK confirms the alarm. The end of the
    // application is not refused.
    if (m_quitting)
        event->accept();
    else
        event->ignore();
}

bool TAlarmAlertForm::eventFilter(QObject* watched, QEvent* event)
{
    // The application asks every window to close before it quits.
    if (watched == qApp && event->type() == QEvent::Quit) {
        m_quitting = true;
        // A quit that another window refuses leaves the alert as it was.
        QTimer::singleShot(0, this, [this] { m_quitting = false; });
    }
    return ModalDialog::eventFilter(watched, event);
}

void TAlarmAlertForm::changeEvent(QEvent* event)
{
    ModalDialog::changeEvent(event);
    // A minimized alert would ring on with nothing to confirm it by, and
    // the window behind it takes no input: it stays on screen.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && (windowState() & Qt::WindowMinimized)) {
                showNormal();
                raise();
                activateWindow();
            }
        });
}

void TAlarmAlertForm::FormShow()
{
    // The dialog gives 1-60 s, but a stored value is used as it stands: kept
    // within a second and an hour, so that neither a zero nor a product past
    // the timer's range rings without pause.
    constexpr int MaxSeconds = 60 * 60;
    AlarmTimer->setInterval(std::clamp(m_settings.AlarmInt, 1, MaxSeconds) * 1000);
    AlarmTimerTimer();
}

void TAlarmAlertForm::AlarmTimerTimer()
{
    if (m_settings.AlarmSound == 0)
        m_sound.beep();
    else
        m_sound.playWave(m_settings.WaveFileName);
}
