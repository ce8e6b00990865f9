#include "app/TMainForm.h"

#include "app/SpokenNotice.h"

#include "ui_TMainForm.h"

#include "alarm/AlarmTrigger.h"
#include "alarm/TAlarmAlertForm.h"
#include "alarm/TAlarmForm.h"
#include "app/Accessibility.h"
#include "app/ErrorText.h"
#include "app/LanguageListAccessible.h"
#include "app/TInfoForm.h"
#include "clock/TickTimer.h"
#include "dialogs/TSettingsForm.h"
#include "display/DisplayIcons.h"
#include "display/DisplayModes.h"
#include "display/FitOnShow.h"
#include "display/LcdPanel.h"
#include "display/TextDisplay.h"
#include "platform/Clock.h"
#include "platform/FontChooser.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/PolyhoraError.h"
#include "platform/Registry.h"
#include "platform/ShellIcon.h"
#include "platform/UiCallBridge.h"
#include "platform/WindowActivation.h"
#include "platform/WindowFonts.h"
#include "settings_store/SettingsStore.h"
#include "speech/LanguageCatalogue.h"
#include "speech/LanguageModuleHost.h"
#include "speech/ModuleLanguages.h"
#include "speech/SortedLanguageList.h"
#include "speech/SpeakWorker.h"
#include "tray/TrayIcon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// How long a shown window waits for its first paint before its icons come
// without it: well within the second of the start.
constexpr std::chrono::milliseconds IconsWithoutPaint{250};

} // namespace

TMainForm::TMainForm(const Services& services, Options options, QWidget* parent)
    : QWidget(parent), m_services(services), m_options(std::move(options)),
      m_ui(std::make_unique<Ui::TMainForm>())
{
    m_ui->setupUi(this);
    Accessibility::describeMainWindow(this);
    LanguageListAccessible::install(m_ui->LangCombo);
    setFont(WindowFonts::dialogFont());
    // A fixed single border with the system menu and the minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(292, 166);
    m_ui->DateTextLabel->setFont(WindowFonts::byPoints(8));
    m_ui->MiniTime->setFont(WindowFonts::sansSerif(16, true));
    m_ui->DateLabel->setFont(WindowFonts::sansSerif(24));
    QFont timeFont = WindowFonts::sansSerif(32, true);
    m_ui->TimeLabel->setFont(timeFont);
    for (auto [button, name] :
         {std::pair{m_ui->AlarmButton, "AlarmButton"}, std::pair{m_ui->SetupButton, "SetupButton"},
          std::pair{m_ui->HelpButton, "HelpButton"}})
        button->setIcon(DisplayIcons::buttonIcon(QString::fromLatin1(name)));
    m_ui->AnnounceButton->setIcon(DisplayIcons::buttonIcon(QStringLiteral("AnnounceButton")));
    setUpKeyboardPaths();

    m_timer1 =
        new TickTimer([clock = m_services.clock] { return clock->sample(); },
                      m_services.makeTickSource ? m_services.makeTickSource() : nullptr, this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(100);

    MainDisplayWidgets w;
    w.window = this;
    w.Panel1 = m_ui->Panel1;
    w.PaintBox1 = m_ui->PaintBox1;
    w.Panel2 = m_ui->Panel2;
    w.Bevel1 = m_ui->Bevel1;
    w.AnnounceButton = m_ui->AnnounceButton;
    w.MiniTime = m_ui->MiniTime;
    w.MiniAnnButton = m_ui->MiniAnnButton;
    w.TimeLabel = m_ui->TimeLabel;
    w.DateLabel = m_ui->DateLabel;
    w.DateTextLabel = m_ui->DateTextLabel;
    w.AlarmLabel = m_ui->AlarmLabel;
    w.AnnounceLabel = m_ui->AnnounceLabel;
    w.MI_mini = m_ui->MI_mini;
    w.MI_normal = m_ui->MI_normal;
    m_modes = std::make_unique<DisplayModes>(w, settings, *m_services.clock);
    m_modes->followClock(m_ticker);

    m_bridge = std::make_unique<UiCallBridge>(m_services.makeUiWake());
    m_langModule = std::make_unique<LanguageModuleHost>(*m_services.modules, *m_services.messages);
    m_speech = new SpeakWorker(m_bridge.get(), *m_langModule, this);
    m_speech->setObjectName(QStringLiteral("SpeakWorker"));
    // The list and the Speak button follow the worker: off while a module
    // speaks, so that neither a second click nor a change of language lands
    // during its phrase.
    connect(m_speech, &SpeakWorker::phraseStarted, this, [this] {
        setLangComboEnabled(false);
        setAnnounceButtonEnabled(false);
    });
    connect(m_speech, &SpeakWorker::phraseFinished, this,
            [this](SpeakWorker::Kind, SpeakWorker::Phrase phrase) {
                setLangComboEnabled(true);
                setAnnounceButtonEnabled(true);
                emit phraseEnded(phrase, true);
            });
    connect(m_speech, &SpeakWorker::noLanguage, this,
            [this](SpeakWorker::Kind kind, SpeakWorker::Phrase phrase) {
                // The box must neither hold up the window nor wait.
                const bool speaks = m_langModule->speakProc() != nullptr;
                m_services.messages->errorNoWait(kind == SpeakWorker::Kind::Date && speaks
                                                     ? LanguageModuleHost::cannotSayTheDate()
                                                     : tr("No language loaded"));
                if (phrase != 0)
                    emit phraseEnded(phrase, false);
            });

    buildMenus();
    connectCommands();
    followSettings();
    m_shell = m_services.makeShellIcon(this);
    FormCreate();
}

TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    // Before the module host and the bridge go. A phrase being spoken holds
    // its module: the module goes once it ends, or never when the worker
    // was left inside it.
    endSpeech();
    m_langModule.reset();
    // The icon goes before the shell layer it stands on.
    m_spIcon.reset();
    m_shell.reset();
}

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

template <class... Args> auto TMainForm::handler(void (TMainForm::*f)(Args...))
{
    return [this, f](Args... args) { guarded([&] { (this->*f)(args...); }); };
}

void TMainForm::reportError(const QString& message)
{
    // No one asked for this close and no one may be there to answer a box:
    // it would hold up the end. The log has it instead.
    if (m_unattended) {
        QString line = applicationErrorText(message);
        line.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        qWarning("%s", qPrintable(line));
        return;
    }
    m_services.messages->applicationError(applicationErrorText(message));
}

void TMainForm::showIcons()
{
    if (std::exchange(m_iconsShown, true))
        return;
    QApplication::setWindowIcon(DisplayIcons::appIcon());
    createTrayIcon();
}

void TMainForm::createTrayIcon()
{
    guarded([this] {
        // Not a child of the window: it must go before the shell layer it
        // stands on, which the window's children outlive.
        m_spIcon = std::make_unique<TTrayIcon>(*m_shell, QString::fromLatin1(ApplicationTitle),
                                               DisplayIcons::trayIcon());
        m_spIcon->setHint(QStringLiteral("Horavox"));
        m_spIcon->setPopupMenu(m_popupMenu.get());
        m_spIcon->OnDblClick = [this](QObject*) { guarded([this] { SPIconDblClick(); }); };
        m_spIcon->OnMinimize = [this](QObject*) { guarded([this] { SPIconMinimize(); }); };
    });
}

void TMainForm::buildMenus()
{
    m_mainPopupMenu = new QMenu(this);
    m_mainPopupMenu->setObjectName(QStringLiteral("MainPopupMenu"));
    // The date first, as speaking comes first in the tray's menu; the
    // window's own items keep their order below it.
    m_mainPopupMenu->addAction(m_ui->SpeakDate1);
    m_mainPopupMenu->addSeparator()->setObjectName(QStringLiteral("MenuItem7"));
    m_mainPopupMenu->addAction(m_ui->MenuItem3);
    m_mainPopupMenu->addAction(m_ui->MenuItem4);
    m_mainPopupMenu->addAction(m_ui->MenuItem5);
    m_mainPopupMenu->addSeparator()->setObjectName(QStringLiteral("MenuItem6"));
    m_mainPopupMenu->addAction(m_ui->MI_mini);
    m_mainPopupMenu->addAction(m_ui->MI_normal);
    // The shortcuts belong to the window, so they work in the compact
    // display too, where the toolbar is hidden.
    addAction(m_ui->MenuItem3);
    addAction(m_ui->MenuItem4);
    addAction(m_ui->MenuItem5);

    m_popupMenu = std::make_unique<QMenu>();
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu"));
    m_popupMenu->addAction(m_ui->Speak1);
    m_popupMenu->addAction(m_ui->SpeakDate1);
    m_popupMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    m_popupMenu->addAction(m_ui->Alarmsetup1);
    m_popupMenu->addAction(m_ui->Settings1);
    m_popupMenu->addAction(m_ui->HelpAbout1);
    m_popupMenu->addSeparator()->setObjectName(QStringLiteral("N2"));
    m_popupMenu->addAction(m_ui->Exit1);
}

void TMainForm::connectCommands()
{
    connect(m_timer1, &TickTimer::timeout, this,
            [this](const QDateTime& now) { guarded([&] { tickAt(now); }); });
    connect(&m_ticker, &ClockTicker::announcementDue, this, &TMainForm::AnnounceButtonClick);
    connect(&m_ticker, &ClockTicker::alarmDue, this, &TMainForm::Alarm);
    connect(m_ui->AlarmButton, &QToolButton::clicked, this, handler(&TMainForm::AlarmButtonClick));
    connect(m_ui->SetupButton, &QToolButton::clicked, this, handler(&TMainForm::SetupButtonClick));
    connect(m_ui->HelpButton, &QToolButton::clicked, this, handler(&TMainForm::HelpButtonClick));
    connect(m_ui->AnnounceButton, &QPushButton::clicked, this,
            handler(&TMainForm::AnnounceButtonClick));
    connect(m_ui->MiniAnnButton, &QPushButton::clicked, this,
            handler(&TMainForm::AnnounceButtonClick));
    connect(m_ui->LangCombo, &QComboBox::activated, this, handler(&TMainForm::LangComboChange));
    // Each command has one handler; its buttons, menu items and shortcuts
    // reach it directly.
    for (QAction* alarmSetup : {m_ui->MenuItem3, m_ui->Alarmsetup1})
        connect(alarmSetup, &QAction::triggered, this, handler(&TMainForm::AlarmButtonClick));
    for (QAction* settingsCommand : {m_ui->MenuItem4, m_ui->Settings1})
        connect(settingsCommand, &QAction::triggered, this, handler(&TMainForm::SetupButtonClick));
    for (QAction* help : {m_ui->MenuItem5, m_ui->HelpAbout1})
        connect(help, &QAction::triggered, this, handler(&TMainForm::HelpButtonClick));
    connect(m_ui->MI_mini, &QAction::triggered, this, handler(&TMainForm::MI_miniClick));
    connect(m_ui->MI_normal, &QAction::triggered, this, handler(&TMainForm::MI_normalClick));
    connect(m_ui->Speak1, &QAction::triggered, this, handler(&TMainForm::AnnounceButtonClick));
    connect(m_ui->SpeakDate1, &QAction::triggered, this, handler(&TMainForm::SpeakDateClick));
    connect(m_ui->Exit1, &QAction::triggered, this, handler(&TMainForm::Exit1Click));

    // The window's menu: right-click, the menu key, or Shift+F10.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_mainPopupMenu->popup(mapToGlobal(at)); });
    auto* menuKey = new QAction(this);
    menuKey->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] {
        QWidget* focus = focusWidget() ? focusWidget() : this;
        m_mainPopupMenu->popup(focus->mapToGlobal(focus->rect().center()));
        // Opened from the keyboard, the menu starts on its first item, as
        // desktop menus do: a screen reader then says where the user is.
        for (QAction* item : m_mainPopupMenu->actions()) {
            if (!item->isSeparator() && item->isEnabled()) {
                m_mainPopupMenu->setActiveAction(item);
                break;
            }
        }
    });

    // Ctrl+A, Ctrl+S and Ctrl+H are the window menu's own shortcuts (see
    // buildMenus): nothing else looks at the keys. The filter watches the
    // application's quit and the Speak buttons' access keys.
    qApp->installEventFilter(this);
}

void TMainForm::followSettings()
{
    settings.onChange(&ClockSettings::TimerInt, m_timer1,
                      [this] { m_timer1->setInterval(settings.values().TimerInt); });
    settings.onChange(&ClockSettings::AlarmStat, this,
                      [this] { showAlarmLabel(settings.values().AlarmStat); });
    settings.onChange(&ClockSettings::AnnStat, this,
                      [this] { showAnnounceLabel(settings.values().AnnStat); });
    // A changed alarm is a new alarm, even on a day the old one rang.
    const auto newAlarm = [this] { m_ticker.alarmChanged(); };
    settings.onChange(&ClockSettings::AlarmStat, this, newAlarm);
    settings.onChange(&ClockSettings::AlarmHour, this, newAlarm);
    settings.onChange(&ClockSettings::AlarmMin, this, newAlarm);
    // The text display's time tells what the display shows beside it.
    const auto describe = [this] { m_modes->describeTime(m_ticker.reading()); };
    settings.onChange(&ClockSettings::AlarmStat, this, describe);
    settings.onChange(&ClockSettings::AlarmHour, this, describe);
    settings.onChange(&ClockSettings::AlarmMin, this, describe);
    settings.onChange(&ClockSettings::AnnStat, this, describe);
    settings.onChange(&ClockSettings::AnnMin, this, describe);
    settings.onChange(&ClockSettings::EuroStat, this, describe);
    settings.onChange(&ClockSettings::DateStat, this, describe);
    settings.onChange(&ClockSettings::GraphStat, this, describe);
    const auto voice = [this] {
        m_speech->setRateVolume(settings.values().SpeechRate, settings.values().SpeechVolume);
    };
    settings.onChange(&ClockSettings::SpeechRate, this, voice);
    settings.onChange(&ClockSettings::SpeechVolume, this, voice);
}

void TMainForm::setUpKeyboardPaths()
{
    // The shown time is reachable with Tab in every display, so that a
    // screen reader reads it; the line marks where the focus is.
    for (TimeText* time : {m_ui->TimeLabel, m_ui->MiniTime}) {
        time->setFocusPolicy(Qt::TabFocus);
        time->setStyleSheet(
            QStringLiteral("QLabel:focus { border: 1px dotted palette(highlight); }"));
    }
    // In the order of the screen: the time below the list, before Speak.
    QWidget::setTabOrder(m_ui->LangCombo, m_ui->PaintBox1);
    QWidget::setTabOrder(m_ui->PaintBox1, m_ui->TimeLabel);
    QWidget::setTabOrder(m_ui->TimeLabel, m_ui->AnnounceButton);
    QWidget::setTabOrder(m_ui->AnnounceButton, m_ui->MiniTime);
    QWidget::setTabOrder(m_ui->MiniTime, m_ui->MiniAnnButton);
    // F1 opens the help as everywhere on the desktop, beside Ctrl+H.
    m_ui->MenuItem5->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F1)});
    // The tooltips name the keys that do the same.
    m_ui->AlarmButton->setToolTip(tr("Alarm setup (Ctrl+A)"));
    m_ui->SetupButton->setToolTip(tr("Settings (Ctrl+S)"));
    m_ui->HelpButton->setToolTip(tr("Help/About (F1)"));
}

void TMainForm::createDialogs()
{
    if (m_alarmTrigger)
        return;
    ModalRunner& modal = *m_services.modal;
    m_settingsForm = new TSettingsForm(settings, m_services.makeFontChooser, modal, this);
    m_settingsForm->setAutostart(m_services.autostart);
    m_settingsForm->setStayOnTopAvailable(m_services.windowSystem.keepsAbove);
    connect(m_settingsForm, &TSettingsForm::displayKindApplied, this,
            [this](bool graphical) { m_modes->applyDisplayChoice(graphical); });
    connect(m_settingsForm, &TSettingsForm::dateShown, this, handler(&TMainForm::showDate));
    connect(m_settingsForm, &TSettingsForm::dateHidden, this, handler(&TMainForm::hideDate));
    connect(m_settingsForm, &TSettingsForm::panelRepaintNeeded, this,
            handler(&TMainForm::FormPaint));
    connect(m_settingsForm, &TSettingsForm::dispFontChanged, this,
            [this] { guarded([this] { m_modes->setDisplayFont(); }); });
    m_alarmForm = new TAlarmForm(*m_services.messages, *m_services.files, modal, this);
    m_alarmAlertForm = new TAlarmAlertForm(settings.values(), *m_services.sound, modal, this);
    m_infoForm = new TInfoForm(m_options.webAddress, *m_services.help, this);
    // The panel's indicators follow the new settings at once.
    connect(m_alarmForm, &TAlarmForm::applied, this, handler(&TMainForm::FormPaint));
    m_alarmTrigger = std::make_unique<AlarmTrigger>(
        *m_alarmAlertForm,
        [this] {
            // A window manager that refuses to hand over the focus marks the
            // window as wanting attention instead.
            raise();
            activateWindow();
            QApplication::alert(this);
        },
        AlarmNotice{m_services.notifications, [this] { return isOutOfSight(); }});
}

bool TMainForm::isOutOfSight() const
{
    // Hidden in the tray, minimized, or unmapped on another workspace.
    const QWindow* handle = windowHandle();
    if (!isVisible() || isMinimized() || !handle || !handle->isExposed())
        return true;
    // A Wayland compositor minimizes without telling: only the focus shows
    // that the window is in sight.
    return !m_services.windowSystem.reportsMinimize && !isActiveWindow();
}

// ---- Creation, paint and close ----

void TMainForm::FormCreate()
{
    // Every step runs even when one before it failed; a failed step leaves
    // its defaults in place.
    m_ticker.alarmFlags() = AlarmFlags{};
    FirstRun = false;

    bool catalogueRead = false;
    guarded([&] {
        buildLanguageList();
        catalogueRead = true;
    });
    guarded([this] { FirstRun = SettingsStore(*m_services.registry).firstRunTest(); });
    guarded([this] {
        bitmaps.load();
        m_ui->PaintBox1->setBitmaps(&bitmaps);
    });
    loadSettings();
    if (FirstRun)
        guarded([this] { selectFirstRunLanguage(); });
    guarded([this] { m_modes->setDisplayFont(); });
    guarded([&] {
        SelLangName = selectedLanguageText();
        // A catalogue that could not be read has been told about; loading a
        // module named after no entry would only add a second box, about a
        // ".DLL" the user never had.
        if (catalogueRead)
            m_langModule->load(SelLangName);
    });
    followLanguageModule();
    m_ticker.startupSample(m_services.clock->now());
    m_modes->hideUnusedDisplay(settings.values().GraphStat);
    m_modes->setInitialTexts(m_ticker.reading());
    m_modes->describeTime(m_ticker.reading());
    m_timer1->setEnabled(true);
    m_modes->applyStartupMode();
}

void TMainForm::buildLanguageList()
{
    m_ui->LangCombo->clear();
    // The catalogue's entries in the order a sorted list keeps them. The
    // names are padded to their column in the catalogue, and the module's
    // file name is made from the padded text: the list shows and announces
    // the name without the blanks and keeps the padded text beside it.
    const QStringList entries = SortedLanguageList::ordered(
        LanguageCatalogue::build(QDir::currentPath(), *m_services.messages));
    for (const QString& entry : entries) {
        qsizetype end = entry.size();
        while (end > 0 && entry.at(end - 1).isSpace())
            --end;
        m_ui->LangCombo->addItem(entry.left(end), entry);
    }
}

QString TMainForm::selectedLanguageText() const
{
    return m_ui->LangCombo->currentData().toString();
}

void TMainForm::setLangComboEnabled(bool enabled)
{
    m_focusKeeper.setEnabled(m_ui->LangCombo, enabled);
}

void TMainForm::setAnnounceButtonEnabled(bool enabled)
{
    m_focusKeeper.setEnabled(m_ui->AnnounceButton, enabled);
}

void TMainForm::loadSettings()
{
    SettingsLoadHooks hooks;
    hooks.setWindowTop = [this](int32_t top) { position.WindowTop = top; };
    hooks.setWindowLeft = [this](int32_t left) { position.WindowLeft = left; };
    hooks.setTimerInterval = [this](int32_t ms) { m_timer1->setInterval(ms); };
    hooks.selectLanguage = [this](int32_t index) { selectLanguage(index); };
    // A value of the wrong type is reported and takes its default while every
    // other value still loads, so the close may store them all.
    guarded([&] {
        settings.fill([&](ClockSettings& values) {
            SettingsStore(*m_services.registry).load(values, position, hooks);
        });
    });
    // Said once: the settings could not be read, and the defaults are in use.
    const QString problem = m_services.registry->problem();
    if (!problem.isEmpty())
        m_services.messages->error(problem);
    placeWindow();
}

void TMainForm::selectLanguage(int index)
{
    // An index outside the list selects nothing.
    m_ui->LangCombo->setCurrentIndex(index >= 0 && index < m_ui->LangCombo->count() ? index : -1);
}

void TMainForm::selectFirstRunLanguage()
{
    QStringList entries;
    for (int i = 0; i < m_ui->LangCombo->count(); ++i)
        entries << m_ui->LangCombo->itemData(i).toString();
    settings.set(&ClockSettings::SelLang,
                 ModuleLanguages::firstRunEntry(entries, m_options.desktopLanguages));
    selectLanguage(settings.values().SelLang);
}

void TMainForm::placeWindow()
{
    // The compositor places the window: the stored place is kept for the
    // next session that can use it.
    if (!m_services.windowSystem.placesWindows)
        return;
    // A position off every screen would leave the window out of reach.
    QPoint pos(position.WindowLeft, position.WindowTop);
    if (!QGuiApplication::screenAt(pos + QPoint(20, 10)))
        pos = QPoint(100, 100);
    // Moved before anything native exists, so that the frame lands there.
    move(pos);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window that the window manager maps minimized or on another
    // workspace is not painted: its icons come all the same.
    if (!m_iconsShown)
        QTimer::singleShot(IconsWithoutPaint, this, &TMainForm::showIcons);
}

void TMainForm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    guarded([this] { FormPaint(); });
}

void TMainForm::FormPaint()
{
    // Just after the first frame, and before the welcome or a hiding in the
    // tray, which needs the icon.
    if (!m_iconsShown)
        QTimer::singleShot(0, this, &TMainForm::showIcons);
    if (FirstRun) {
        FirstRun = false;
        // A modal loop must not run inside a paint event: show it just after.
        QTimer::singleShot(0, this, handler(&TMainForm::showWelcome));
    }
    if (!settings.values().GraphStat)
        return;
    if (settings.values().TrayStat && !m_shell->isTrayAvailable())
        // Nowhere to hide in: the window stays, and is not hidden either.
        settings.set(&ClockSettings::TrayStat, false);
    if (settings.values().TrayStat) {
        // Hidden from a zero-delay timer, not from inside the paint.
        QTimer::singleShot(0, this, [this] {
            if (settings.values().TrayStat && !m_closed)
                m_shell->minimizeApplication();
        });
        return;
    }
    m_ui->PaintBox1->fullRepaint(m_ticker.reading(), settings.values(), settings.values().TrayStat);
}

void TMainForm::showWelcome()
{
    createDialogs();
    m_services.modal->runModal(*m_infoForm);
}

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
    // Where the window cannot learn its place, pos() is made up (0,0 or
    // the frame's offset): the place loaded stays as it was.
    if (m_services.windowSystem.placesWindows) {
        position.WindowLeft = pos().x();
        position.WindowTop = pos().y();
    }
    SettingsStore(*m_services.registry).store(settings.values(), position);
}

void TMainForm::storeAtSessionEnd()
{
    const bool unattended = std::exchange(m_unattended, true);
    guarded([this] { storeSettings(); });
    m_unattended = unattended;
}

void TMainForm::closeUnattended()
{
    m_unattended = true;
    if (!m_closed)
        close();
}

void TMainForm::FormClose()
{
    m_closed = true;
    // Nothing that uses what the close releases may run after it.
    m_timer1->setEnabled(false);
    bitmaps.release();
    // Stored before anything that can wait: a phrase still being spoken, or
    // a module that hangs, must not cost the user's settings when the
    // caller follows its request to end with a kill.
    guarded([this] { storeSettings(); });
    endSpeech();
    // A module still speaking is held by its phrase and stays loaded.
    guarded([this] { m_langModule->unload(); });
}

bool TMainForm::endSpeech()
{
    return m_speech->stop(m_options.speechEndWait);
}

// ---- The tick ----

void TMainForm::Timer1Timer()
{
    tickAt(m_services.clock->now());
}

void TMainForm::tickAt(const QDateTime& now)
{
    if (m_closed)
        return;
    m_ticker.tick(now);
}

void TMainForm::Alarm()
{
    // An alarm due at start may come before the first paint.
    createDialogs();
    m_alarmTrigger->ring(m_ticker.alarmFlags());
}

// ---- Commands ----

void TMainForm::AnnounceButtonClick()
{
    if (!m_closed)
        m_speech->request(SpeakWorker::Kind::Time);
}

void TMainForm::LangComboChange()
{
    settings.set(&ClockSettings::SelLang, m_ui->LangCombo->currentIndex());
    SelLangName = selectedLanguageText();
    // A phrase being spoken keeps the old module until it ends.
    m_langModule->switchTo(SelLangName);
    followLanguageModule();
}

void TMainForm::AlarmButtonClick()
{
    createDialogs();
    // The rate and volume are offered only when the module can take them.
    m_alarmForm->setRateVolumeAvailable(m_langModule->loaded().setRateVolume != nullptr);
    if (m_alarmForm->runSetup(settings)) {
        // An alarm set for this very minute is tested at once.
        Timer1Timer();
    }
}

void TMainForm::showAlarmLabel(bool alarmOn)
{
    m_ui->AlarmLabel->setText(TextDisplay::alarmText(alarmOn));
    FitOnShow::fit(m_ui->AlarmLabel);
}

void TMainForm::showAnnounceLabel(bool announceOn)
{
    m_ui->AnnounceLabel->setText(TextDisplay::announceText(announceOn));
    FitOnShow::fit(m_ui->AnnounceLabel);
}

void TMainForm::SetupButtonClick()
{
    createDialogs();
    m_settingsForm->runSetup(m_ticker.reading());
}

void TMainForm::showDate(const QString& dayText)
{
    m_ui->DateLabel->setText(dayText);
    FitOnShow::fit(m_ui->DateLabel);
    m_ui->DateLabel->show();
    m_ui->DateTextLabel->show();
}

void TMainForm::hideDate()
{
    m_ui->DateLabel->hide();
    m_ui->DateTextLabel->hide();
}

void TMainForm::HelpButtonClick()
{
    m_services.help->showContents(QString::fromLatin1(HelpFile));
}

void TMainForm::MI_miniClick()
{
    m_modes->makeCompact();
}

void TMainForm::MI_normalClick()
{
    m_modes->makeNormal([this] {
        // Not a choice by the user: the module stays as it is.
        const QSignalBlocker block(m_ui->LangCombo);
        selectLanguage(settings.values().SelLang);
    });
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::SPIconMinimize()
{
    settings.set(&ClockSettings::TrayStat, true);
    // The window is gone from the screen and from the taskbar: a screen
    // reader user is told where it went.
    if (!m_hiddenNotice)
        m_hiddenNotice = new SpokenNotice(this);
    m_hiddenNotice->say(tr("Polyhora is hidden in the notification area"));
}

void TMainForm::SPIconDblClick(const QString& activationToken)
{
    m_shell->restoreApplication();
    if (isVisible() && isEnabled())
        WindowActivation::raiseAndActivate(*this, activationToken);
    giveFocusBack();
    settings.set(&ClockSettings::TrayStat, false);
}

void TMainForm::giveFocusBack()
{
    // The keyboard focus goes back to the control that had it when the
    // window was hidden, or to Speak: the window alone is nowhere a screen
    // reader can tell, and the next key press would land on no control.
    QWidget* speak = settings.values().MiniStat ? static_cast<QWidget*>(m_ui->MiniAnnButton)
                                                : m_ui->AnnounceButton;
    for (QWidget* control : {focusWidget(), speak}) {
        if (control && control != this && control->isVisibleTo(this) && control->isEnabled() &&
            control->focusPolicy() != Qt::NoFocus) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    setFocus();
}

void TMainForm::restoreFromCommand(const QString& activationToken)
{
    if (m_closed)
        return;
    // A dialog that was up stays in front of the window it belongs to, and
    // takes the focus in its place.
    QWidget* modal = QApplication::activeModalWidget();
    if (m_shell->isApplicationMinimized()) {
        // Hidden in the tray: the same as a double-click on the icon.
        SPIconDblClick(modal ? QString() : activationToken);
    } else {
        // Minimized where the windowing system does not say so (Wayland):
        // the shell maps the window anew.
        m_shell->restoreApplication();
        if (isMinimized() || !isVisible())
            showNormal();
        if (modal)
            raise();
        else
            WindowActivation::raiseAndActivate(*this, activationToken);
    }
    if (modal)
        WindowActivation::raiseAndActivate(*modal, activationToken);
    // A window manager that keeps the focus where it is marks the window.
    QApplication::alert(this);
}

quint64 TMainForm::speakFromCommand()
{
    return m_closed ? 0 : m_speech->request(SpeakWorker::Kind::Time);
}

bool TMainForm::focusNextPrevChild(bool next)
{
    // While speaking, the Speak controls have put their focus away: Tab goes
    // on from where it was, not from the first control.
    return m_focusKeeper.moveOn(next) || QWidget::focusNextPrevChild(next);
}

quint64 TMainForm::speakDateFromCommand(QString* whyNot)
{
    const LanguageModuleHost::Loaded language = m_langModule->loaded();
    if (m_closed || !language.speak || !language.speakDate) {
        if (whyNot)
            *whyNot =
                language.speak ? LanguageModuleHost::cannotSayTheDate() : tr("No language loaded");
        return 0;
    }
    return m_speech->request(SpeakWorker::Kind::Date);
}

void TMainForm::SpeakDateClick()
{
    if (!m_closed)
        m_speech->request(SpeakWorker::Kind::Date);
}

void TMainForm::followLanguageModule()
{
    // Disabled rather than hidden: the item says the clock can do this, the
    // language chosen cannot.
    m_ui->SpeakDate1->setEnabled(m_langModule->loaded().speakDate != nullptr);
    m_speech->setRateVolume(settings.values().SpeechRate, settings.values().SpeechVolume);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // The session manager's word to end comes as a quit while the window is
    // still open (every close of the program's own closes the window first).
    if (event->type() == QEvent::Quit && watched == qApp && !m_closed)
        m_unattended = true;
    // A box shown before the window's first paint (an error at start) has
    // the program's icon, and the tray icon is there while it is up.
    if (event->type() == QEvent::Show && !m_iconsShown && watched != this &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        showIcons();
    // A button's access key normally clicks it after a 100 ms animation;
    // the Speak buttons speak at once.
    if (event->type() == QEvent::Shortcut &&
        (watched == m_ui->AnnounceButton || watched == m_ui->MiniAnnButton)) {
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
