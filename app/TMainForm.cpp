#include "TMainForm.h"

#include "ui_main.h"

#include "Clock.h"
#include "Error.h"
#include "ErrorText.h"
#include "MessageBoxes.h"
#include "SettingsStore.h"
#include "TInfoForm.h"
#include "TickTimer.h"
#include "WindowFonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

TMainForm::TMainForm(const Services& services, Options options, QWidget* parent)
    : QWidget(parent), m_services(services), m_options(std::move(options)),
      m_ui(std::make_unique<Ui::TMainForm>())
{
    m_ui->setupUi(this);
    setFont(WindowFonts::dialogFont());
    // A fixed single border with the system menu and the minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(292, 166);

    m_timer1 = std::make_unique<TickTimer>(
        [clock = m_services.clock] { return clock->now().time().msec(); });
    connect(m_timer1.get(), &TickTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });

    FormCreate();
}

TMainForm::~TMainForm() = default;

template <class F> void TMainForm::guarded(F&& f)
{
    try {
        f();
    } catch (const PolyhoraError& e) {
        reportError(e.message());
    } catch (const std::exception& e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
}

void TMainForm::reportError(const QString& message)
{
    m_services.messages->applicationError(applicationErrorText(message));
}

int TMainForm::execDialog(QDialog& dialog)
{
    if (m_options.execDialog)
        return m_options.execDialog(dialog);
    return dialog.exec();
}

void TMainForm::FormCreate()
{
    // Each step runs even when one before it failed; a failed step leaves
    // its defaults in place.
    flags = AlarmFlags{};
    SpeakThreadMade = false;
    FirstRun = false;

    guarded([this] {
        SettingsStore store(*m_services.registry);
        FirstRun = store.firstRunTest();
    });
    loadSettings();

    ClockTick::startupSample(reading, m_services.clock->now());

    // Display choice.
    if (settings.GraphStat) {
        m_ui->Panel2->hide();
        m_ui->Bevel1->hide();
    } else {
        m_ui->PaintBox1->hide();
    }
    setInitialTexts();

    m_timer1->setEnabled(true);

    m_ui->MI_mini->setEnabled(!settings.MiniStat);
    m_ui->MI_normal->setEnabled(settings.MiniStat);
}

void TMainForm::loadSettings()
{
    SettingsLoadHooks hooks;
    hooks.setWindowTop = [this](int32_t top) { position.WindowTop = top; };
    hooks.setWindowLeft = [this](int32_t left) { position.WindowLeft = left; };
    hooks.setTimerInterval = [this](int32_t ms) { m_timer1->setInterval(ms); };
    hooks.selectLanguage = [](int32_t) {};
    guarded([&] {
        SettingsStore store(*m_services.registry);
        store.load(settings, position, hooks);
        m_settingsLoaded = true;
    });
    placeWindow();
}

void TMainForm::placeWindow()
{
    // A position off every screen would leave the window out of reach.
    QPoint pos(position.WindowLeft, position.WindowTop);
    if (!QGuiApplication::screenAt(pos + QPoint(20, 10)))
        pos = QPoint(100, 100);
    // Moved before anything native exists, so that the frame lands there.
    move(pos);
}

void TMainForm::setInitialTexts()
{
    m_ui->TimeLabel->setText(m_services.clock->timeToStr(m_services.clock->now().time()));
    m_ui->MiniTime->setText(QStringLiteral("0:00"));
    if (settings.DateStat) {
        m_ui->DateLabel->setText(QStringLiteral("%1").arg(reading.Day, 2));
    } else {
        m_ui->DateLabel->hide();
        m_ui->DateTextLabel->hide();
    }
    m_ui->AlarmLabel->setText(settings.AlarmStat ? QStringLiteral("ALARM ON")
                                                 : QStringLiteral("ALARM OFF"));
    m_ui->AnnounceLabel->setText(settings.AnnStat ? QStringLiteral("ANNOUNCE ON")
                                                  : QStringLiteral("ANNOUNCE OFF"));
}

void TMainForm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    guarded([this] { FormPaint(); });
}

void TMainForm::FormPaint()
{
    if (FirstRun) {
        FirstRun = false;
        // A modal loop must not run inside a paint event: show it just after.
        QTimer::singleShot(0, this, [this] { guarded([this] { showWelcome(); }); });
    }
    if (!settings.GraphStat)
        return;
    if (settings.TrayStat) {
        QTimer::singleShot(0, this, [this] { hide(); });
        return;
    }
}

void TMainForm::showWelcome()
{
    if (m_infoForm)
        execDialog(*m_infoForm);
}

void TMainForm::Timer1Timer()
{
    ClockTick::tick(reading, m_services.clock->now(), settings, flags, *this);
}

void TMainForm::secondsDraw() {}

void TMainForm::showTimeText()
{
    m_ui->TimeLabel->setText(m_services.clock->timeToStr(m_services.clock->now().time()));
}

void TMainForm::showMiniTime() {}
void TMainForm::minutesDraw() {}
void TMainForm::startAnnouncement() {}
void TMainForm::hoursDraw() {}
void TMainForm::amPmDraw() {}
void TMainForm::weekDayDraw(int, int) {}
void TMainForm::dateDraw() {}

void TMainForm::showDateText()
{
    m_ui->DateLabel->setText(QStringLiteral("%1").arg(reading.Day, 2));
}

void TMainForm::alarm() {}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!m_closed)
        FormClose();
    event->accept();
    // The notification-area icon keeps the application alive: end it here.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TMainForm::storeSettings()
{
    // Settings that never loaded are not written over what is stored.
    if (!m_settingsLoaded)
        return;
    position.WindowLeft = pos().x();
    position.WindowTop = pos().y();
    SettingsStore store(*m_services.registry);
    store.store(settings, position);
}

void TMainForm::FormClose()
{
    m_closed = true;
    m_timer1->setEnabled(false);
    guarded([this] { storeSettings(); });
}
