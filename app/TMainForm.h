#pragma once

#include "app/FocusKeeper.h"
#include "clock/ClockTicker.h"
#include "display/DisplayBitmaps.h"
#include "platform/Services.h"
#include "settings_store/LiveSettings.h"

#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

class SpokenNotice;
class AlarmTrigger;
class LanguageModuleHost;
class SpeakWorker;
class UiCallBridge;
class DisplayModes;
class QMenu;
class ShellIcon;
class TAlarmAlertForm;
class TAlarmForm;
class TInfoForm;
class TSettingsForm;
class TTrayIcon;
class TickTimer;

namespace Ui {
class TMainForm;
}

// The main window: owns all state of the clock, runs its creation, paint and
// close duties, and carries one handler per command.
class TMainForm final : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        // Shown on the welcome dialog.
        QString webAddress;
        // The desktop's languages, best first (QLocale::uiLanguages()): a
        // first run selects the language list's entry that speaks one.
        QStringList desktopLanguages;
        // How long the close waits for a phrase being spoken before it
        // leaves it to the module (see endSpeech()).
        std::chrono::milliseconds speechEndWait{1000};
    };

    // The application's title: the notification icon's tip and the caption
    // of the application's error box. The window's own caption differs.
    static constexpr const char* ApplicationTitle = "Horavox";
    static constexpr const char* HelpFile = "Horvex.hlp";

    TMainForm(const Services& services, Options options, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The four dialogs, in this order, made by the first command (or alarm,
    // or welcome) that needs one: none is needed for the window to show.
    // Later calls do nothing.
    void createDialogs();
    // The window's and the notification area's icons: none is needed for
    // the window's first frame, so they follow its first paint (or another
    // window shown before it, or a short wait for a window that is never
    // painted). Later calls do nothing.
    void showIcons();

    // Paint and close duties.
    void FormPaint();
    void FormClose();
    // The tick, reading the clock itself.
    void Timer1Timer();

    // Asked by a later start of the program or a launcher: bring the window
    // back from the tray or from being minimized, raise it and give it the
    // focus, with the launcher's activation token where it has one.
    void restoreFromCommand(const QString& activationToken = QString());
    // Asked by a later start or over the session bus: speak as the Speak
    // button does. Returns at once with the number of the phrase that will
    // say it (phraseEnded tells when it has); 0 when nothing will, as
    // without a language, whose usual message is shown all the same.
    quint64 speakFromCommand();
    // The same for today's date. 0 when nothing will say it; then, and only
    // then, `whyNot` says why (no language, or a module without the date)
    // and no box is shown.
    quint64 speakDateFromCommand(QString* whyNot);

    // Ends the speaking for good, waiting for a phrase being spoken as the
    // close does (the close has done it already). False when a module is
    // still inside its Speak: the process must then end at once
    // (std::_Exit), without unloading anything.
    bool endSpeech();

    // Stores the settings without closing, for the end of a session.
    void storeSettings();
    // The same at the end of a session, never throwing and never waiting on
    // a box, so that the session manager always gets its answer: a failure
    // is written to the log.
    void storeAtSessionEnd();
    // The close that a signal asks for: as the user's close, but what goes
    // wrong is written to the log, not shown in a box that would hold up
    // the end.
    void closeUnattended();
    bool isClosed() const { return m_closed; }

    // What the window holds now, as a close would store it.
    const ClockSettings& currentSettings() const { return settings.values(); }

signals:
    // A phrase that speakFromCommand() gave the number of has ended: heard,
    // or not said for want of a language.
    void phraseEnded(quint64 phrase, bool said);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void FormCreate();

    // Commands, each connected to its controls, actions and keys.
    void AnnounceButtonClick();
    // "Speak the date", in both menus.
    void SpeakDateClick();
    void AlarmButtonClick();
    void SetupButtonClick();
    void HelpButtonClick();
    void MI_miniClick();
    void MI_normalClick();
    void Exit1Click();
    void LangComboChange();
    // The token, where a launcher gave one, lets a Wayland desktop hand
    // over the focus.
    void SPIconDblClick(const QString& activationToken = QString());
    void giveFocusBack();
    void SPIconMinimize();

    // The alarm's moment has come.
    void Alarm();

    // What the alarm dialog applied, shown in the text display's labels.
    void showAlarmLabel(bool alarmOn);
    void showAnnounceLabel(bool announceOn);

    // Speaking locks the language list and the Speak button.
    void setLangComboEnabled(bool enabled);
    void setAnnounceButtonEnabled(bool enabled);
    // What the module loaded now can do: the date items, and its voice.
    void followLanguageModule();

    // The text display's date, as the display settings dialog applied it.
    void showDate(const QString& dayText);
    void hideDate();

    // Whether the window is where the user cannot see it when the alarm
    // rings.
    bool isOutOfSight() const;
    void createTrayIcon();
    void buildMenus();
    void connectCommands();
    // What follows a setting wherever it is changed.
    void followSettings();
    void setUpKeyboardPaths();
    void buildLanguageList();
    // SelLangName's text: the selected entry as the catalogue has it.
    QString selectedLanguageText() const;
    void loadSettings();
    void placeWindow();
    void selectLanguage(int index);
    void selectFirstRunLanguage();
    void showWelcome();
    void reportError(const QString& message);
    // The tick, on a reading the timer has taken.
    void tickAt(const QDateTime& now);

    // Runs a handler; an error it does not catch goes to the application's
    // error box and ends only that handler.
    template <class F> void guarded(F&& f);
    template <class... Args> auto handler(void (TMainForm::*f)(Args...));

    // The one owner of the settings: everything else changes them through it.
    LiveSettings settings;
    WindowPosition position;
    // The tick, its reading and the alarm's flags.
    ClockTicker m_ticker{settings.values()};
    DisplayBitmaps bitmaps;
    bool FirstRun = false;
    QString SelLangName;

    Services m_services;
    Options m_options;
    std::unique_ptr<Ui::TMainForm> m_ui;
    // A child of the window, named Timer1 as in the form.
    TickTimer* m_timer1 = nullptr;
    std::unique_ptr<DisplayModes> m_modes;
    std::unique_ptr<ShellIcon> m_shell;
    std::unique_ptr<TTrayIcon> m_spIcon;
    // The window's children: owned by it.
    QMenu* m_mainPopupMenu = nullptr;
    std::unique_ptr<QMenu> m_popupMenu;
    TSettingsForm* m_settingsForm = nullptr;
    TAlarmForm* m_alarmForm = nullptr;
    TAlarmAlertForm* m_alarmAlertForm = nullptr;
    TInfoForm* m_infoForm = nullptr;
    std::unique_ptr<AlarmTrigger> m_alarmTrigger;
    // The worker is stopped first (see the destructor), then the module
    // goes; the bridge outlives both.
    std::unique_ptr<UiCallBridge> m_bridge;
    std::unique_ptr<LanguageModuleHost> m_langModule;
    // A child of the window, named SpeakWorker.
    SpeakWorker* m_speech = nullptr;
    // Speaking disables the list and the Speak button; the focus stays put.
    FocusKeeper m_focusKeeper;
    SpokenNotice* m_hiddenNotice = nullptr;
    bool m_closed = false;
    bool m_iconsShown = false;
    // The session manager or a signal ends the program: no box may be shown
    // any more, what goes wrong is logged.
    bool m_unattended = false;
};
