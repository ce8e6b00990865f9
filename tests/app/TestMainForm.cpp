#include "alarm/TAlarmAlertForm.h"
#include "app/ErrorText.h"
#include "app/TInfoForm.h"
#include "app/TMainForm.h"
#include "clock/TickTimer.h"
#include "display/DisplayBitmaps.h"
#include "display/LcdPanel.h"
#include "settings_store/SettingsStore.h"
#include "tests/doubles/Controls.h"
#include "tests/doubles/FakeFontChooser.h"
#include "tests/doubles/FakeServices.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

namespace {

const QString Key = QStringLiteral("\\Software\\Quellmark\\Horavox");

// A main window over doubles; dialogs are recorded and closed with OK
// instead of run.
struct Fixture
{
    FakeServices fake;
    std::unique_ptr<TMainForm> form;
    std::chrono::milliseconds speechEndWait{1000};

    // dialogsNow false leaves the dialogs and the icons to the window's own
    // start-up.
    void create(bool dialogsNow = true)
    {
        TMainForm::Options options;
        options.webAddress = QStringLiteral("https://example.org/");
        options.speechEndWait = speechEndWait;
        fake.modal.result = QDialog::Accepted;
        form = std::make_unique<TMainForm>(fake.services(), options);
        if (dialogsNow) {
            form->createDialogs();
            form->showIcons();
        }
    }
    template <class T> T* control(const char* name) { return Controls::named<T>(*form, name); }
    // A setting as the window keeps it: stored as at the session's end.
    QString stored(const char* name)
    {
        form->storeSettings();
        return fake.registry.text(Key, QString::fromLatin1(name));
    }
};

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT
private slots:
    void applicationErrorText_data();
    void applicationErrorText();
    void firstRunShowsWelcomeOnceAtFirstPaint();
    void noWelcomeWhenSettingsExist();
    void tickKeepsTimeLabelCurrent();
    void alarmDialogStatesShowInTheLabels();
    void settingsDialogChangesTheWindow();
    void chosenFontReachesTheTextDisplayAtOnce();
    void offScreenPositionFallsBack();
    void commandsRunTheirHandlerOnce_data();
    void commandsRunTheirHandlerOnce();
    void shortcutsWorkInTheCompactDisplay();
    void closeStoresEverySetting();
    void wrongTypeIsReportedAndTheRestStillLoads();
    void minimizeAndRestoreKeepTrayStat();
    void restoreGivesTheFocusBack_data();
    void restoreGivesTheFocusBack();
    void trayMenuOpensOnlyWhileHidden();
    void storedTrayStatHidesAtFirstPaintOnlyWithThePanel_data();
    void storedTrayStatHidesAtFirstPaintOnlyWithThePanel();
    void laterStartBringsTheWindowBackAndSpeaks();
    void alarmRingsOnceAndTheClockGoesOn();
    void exitWhileHiddenStoresTrayStat();
    void missingCatalogueGivesNoLanguage();
    void languageListSelectsSwitchesAndSpeaks();
    void optionalExportsFollowTheModule();
    void dialogsComeWithTheFirstCommand_data();
    void dialogsComeWithTheFirstCommand();
    void iconsFollowTheFirstPaint_data();
    void iconsFollowTheFirstPaint();
    void whatComesBeforeTheFirstPaintFindsItsDialog_data();
    void whatComesBeforeTheFirstPaintFindsItsDialog();
    void languageListTellsTheChosenLanguage();
    void speakingLeavesTheFocus_data();
    void speakingLeavesTheFocus();
    void closeStoresAndLetsAPhraseEndOrHang_data();
    void closeStoresAndLetsAPhraseEndOrHang();
};

void TestMainForm::applicationErrorText_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("letter gets a full stop") << "Disk full"
                                             << "Disk full.";
    QTest::newRow("quote is below the full stop") << "Invalid data type for 'AlarmHour'"
                                                  << "Invalid data type for 'AlarmHour'";
    QTest::newRow("full stop stays single") << "Done."
                                            << "Done.";
    QTest::newRow("exclamation mark is below") << "Oops!"
                                               << "Oops!";
    QTest::newRow("digit is above") << "Error 5"
                                    << "Error 5.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMainForm::applicationErrorText()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(::applicationErrorText(in), out);
}

void TestMainForm::firstRunShowsWelcomeOnceAtFirstPaint()
{
    Fixture f;
    f.create();
    QVERIFY(f.fake.modal.shown.isEmpty());
    f.form->FormPaint();
    f.form->FormPaint();
    QTRY_COMPARE(f.fake.modal.shown, QStringList{"Welcome!"});
    f.form->FormPaint();
    QTest::qWait(10);
    QCOMPARE(f.fake.modal.shown, QStringList{"Welcome!"});
}

void TestMainForm::noWelcomeWhenSettingsExist()
{
    Fixture f;
    f.fake.registry.createKey(Key);
    f.create();
    f.form->FormPaint();
    QTest::qWait(10);
    QVERIFY(f.fake.modal.shown.isEmpty());
}

void TestMainForm::tickKeepsTimeLabelCurrent()
{
    Fixture f;
    f.fake.clock.set(QTime(9, 5, 0));
    f.create();
    QCOMPARE(f.control<QLabel>("TimeLabel")->text(), QStringLiteral("09:05:00"));
    QCOMPARE(f.control<QLabel>("MiniTime")->text(), QStringLiteral("0:00"));
    f.fake.clock.set(QTime(9, 5, 1));
    f.form->Timer1Timer();
    QCOMPARE(f.control<QLabel>("TimeLabel")->text(), QStringLiteral("09:05:01"));
    // A tick from the timer shows the reading the timer took, not a second
    // look at the clock, which may already stand a little later.
    f.fake.clock.set(QTime(9, 5, 3));
    emit f.control<TickTimer>("Timer1")->timeout(QDateTime(QDate(2026, 3, 14), QTime(9, 5, 2)));
    QCOMPARE(f.control<QLabel>("TimeLabel")->text(), QStringLiteral("09:05:02"));
}

void TestMainForm::alarmDialogStatesShowInTheLabels()
{
    for (const bool on : {true, false}) {
        Fixture f;
        const QString flag = on ? QStringLiteral("0") : QStringLiteral("1");
        f.fake.registry.putString(Key, QStringLiteral("AlarmStat"), flag);
        f.fake.registry.putString(Key, QStringLiteral("AnnStat"), flag);
        f.create();
        QCOMPARE(f.control<QLabel>("AlarmLabel")->text(), QString(on ? "ALARM OFF" : "ALARM ON"));
        // The confirmed dialog turns both the other way.
        f.fake.modal.script = [](QDialog& d) {
            Controls::named<QCheckBox>(d, "AlarmCheck")->click();
            Controls::named<QCheckBox>(d, "AnnCheck")->click();
            d.accept();
            return d.result();
        };
        f.form->findChild<QAbstractButton*>(QStringLiteral("AlarmButton"))->click();
        QCOMPARE(f.fake.modal.shown, QStringList{"Alarm settings"});
        QCOMPARE(f.control<QLabel>("AlarmLabel")->text(), QString(on ? "ALARM ON" : "ALARM OFF"));
        QCOMPARE(f.control<QLabel>("AnnounceLabel")->text(),
                 QString(on ? "ANNOUNCE ON" : "ANNOUNCE OFF"));
    }
}

void TestMainForm::settingsDialogChangesTheWindow()
{
    Fixture f;
    f.fake.clock.set(QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59)));
    f.create();
    // Each opening: the text display or the panel, the date or none, the
    // interval; then OK.
    auto choose = [&](bool graphical, bool date, const QString& interval) {
        f.fake.modal.script = [=](QDialog& d) {
            Controls::named<QCheckBox>(d, "GraphCheck")->setChecked(graphical);
            Controls::named<QCheckBox>(d, "DateCheck")->setChecked(date);
            Controls::named<QLineEdit>(d, "UpdateEdit")->setText(interval);
            d.accept();
            return d.result();
        };
        f.control<QAbstractButton>("SetupButton")->click();
    };
    auto* timer = f.control<TickTimer>("Timer1");
    auto* panel = f.control<LcdPanel>("PaintBox1");
    auto* text = f.control<QWidget>("Panel2");
    auto* dateLabel = f.control<QLabel>("DateLabel");

    choose(false, true, QStringLiteral("500"));
    QVERIFY(panel->isHidden());
    QVERIFY(!text->isHidden() && !f.control<QWidget>("Bevel1")->isHidden());
    QVERIFY(!dateLabel->isHidden() && !f.control<QWidget>("DateTextLabel")->isHidden());
    QCOMPARE(dateLabel->text(), QStringLiteral("31"));
    QCOMPARE(timer->interval(), 500);

    // With the panel the date labels are left as they were.
    choose(true, false, QStringLiteral("1000"));
    QVERIFY(!panel->isHidden() && text->isHidden());
    QVERIFY(!dateLabel->isHidden());
    QCOMPARE(timer->interval(), 1000);

    choose(false, false, QStringLiteral("1000"));
    QVERIFY(dateLabel->isHidden() && f.control<QWidget>("DateTextLabel")->isHidden());
    QCOMPARE(f.fake.modal.shown, QStringList(3, QStringLiteral("Settings")));
}

void TestMainForm::chosenFontReachesTheTextDisplayAtOnce()
{
    Fixture f;
    f.fake.registry.putString(Key, "GraphStat", "0");
    FakeFontChooser* chooser = nullptr;
    Services services = f.fake.services();
    services.makeFontChooser = [&](QWidget*) {
        auto made = std::make_unique<FakeFontChooser>();
        chooser = made.get();
        chooser->answer = FontChoice{QStringLiteral("DejaVu Serif"), 20};
        return made;
    };
    f.form = std::make_unique<TMainForm>(services, TMainForm::Options{});
    f.form->createDialogs();
    QString faceWhileOpen;
    // The choice shows before the dialog closes, and stays after Cancel.
    f.fake.modal.script = [&](QDialog& d) {
        Controls::named<QPushButton>(d, "ChangeButton")->click();
        faceWhileOpen = f.control<QLabel>("TimeLabel")->font().family();
        d.reject();
        return d.result();
    };
    f.control<QAbstractButton>("SetupButton")->click();
    QVERIFY(chooser);
    QCOMPARE(faceWhileOpen, QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.control<QLabel>("TimeLabel")->font().pointSize(), 20);
    QCOMPARE(f.stored("DispFontName"), QStringLiteral("DejaVu Serif"));
}

void TestMainForm::offScreenPositionFallsBack()
{
    Fixture f;
    f.fake.registry.putString(Key, QStringLiteral("WindowTop"), QStringLiteral("-5000"));
    f.fake.registry.putString(Key, QStringLiteral("WindowLeft"), QStringLiteral("90000"));
    f.create();
    QCOMPARE(f.form->pos(), QPoint(100, 100));
}

void TestMainForm::commandsRunTheirHandlerOnce_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("help");
    const QStringList alarm{"Alarm settings"}, setup{"Settings"}, none;
    const QStringList help{"Horvex.hlp"};
    QTest::newRow("alarm button") << "button AlarmButton" << alarm << none;
    QTest::newRow("alarm, window menu") << "action MenuItem3" << alarm << none;
    QTest::newRow("alarm, tray menu") << "action Alarmsetup1" << alarm << none;
    QTest::newRow("Ctrl+A") << "key Ctrl+A" << alarm << none;
    QTest::newRow("settings button") << "button SetupButton" << setup << none;
    QTest::newRow("settings, window menu") << "action MenuItem4" << setup << none;
    QTest::newRow("settings, tray menu") << "action Settings1" << setup << none;
    QTest::newRow("Ctrl+S") << "key Ctrl+S" << setup << none;
    QTest::newRow("Ctrl+Shift+S runs nothing") << "key Ctrl+Shift+S" << none << none;
    QTest::newRow("Ctrl+Alt+S runs nothing") << "key Ctrl+Alt+S" << none << none;
    QTest::newRow("plain S runs nothing") << "key S" << none << none;
    QTest::newRow("help button") << "button HelpButton" << none << help;
    QTest::newRow("help, window menu") << "action MenuItem5" << none << help;
    QTest::newRow("help, tray menu") << "action HelpAbout1" << none << help;
    QTest::newRow("Ctrl+H") << "key Ctrl+H" << none << help;
    QTest::newRow("F1") << "key F1" << none << help;
}

namespace {
void runSource(TMainForm& form, const QString& source)
{
    const QString kind = source.section(' ', 0, 0);
    const QString what = source.section(' ', 1);
    if (kind == "button") {
        auto* b = form.findChild<QAbstractButton*>(what);
        QVERIFY(b);
        b->click();
    } else if (kind == "action") {
        auto* a = form.findChild<QAction*>(what);
        QVERIFY(a);
        a->trigger();
    } else {
        const QKeySequence seq(what);
        const QKeyCombination c = seq[0];
        QTest::keyClick(Controls::named<QComboBox>(form, "LangCombo"), c.key(),
                        c.keyboardModifiers());
    }
}
} // namespace

void TestMainForm::commandsRunTheirHandlerOnce()
{
    QFETCH(QString, source);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, help);
    Fixture f;
    f.fake.registry.createKey(Key);
    f.create();
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    runSource(*f.form, source);
    QCOMPARE(f.fake.modal.shown, dialogs);
    QCOMPARE(f.fake.help.opened, help);
}

void TestMainForm::shortcutsWorkInTheCompactDisplay()
{
    Fixture f;
    f.fake.registry.createKey(Key);
    f.create();
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.control<QAction>("MI_mini")->trigger();
    QCOMPARE(f.stored("MiniStat"), QStringLiteral("1"));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Clock"));
    QVERIFY(!f.control<QFrame>("Panel1")->isVisible());
    QTest::keyClick(f.control<QPushButton>("MiniAnnButton"), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(f.control<QPushButton>("MiniAnnButton"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.fake.modal.shown, (QStringList{"Settings", "Alarm settings"}));
    f.control<QAction>("MI_normal")->trigger();
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Polyhora"));
    QCOMPARE(f.stored("MiniStat"), QStringLiteral("0"));
}

void TestMainForm::closeStoresEverySetting()
{
    Fixture f;
    f.fake.registry.putString(Key, "AnnMin", "15");
    f.fake.registry.putString(Key, "WaveFileName", "/tmp/a \"b\".wav");
    f.create();
    f.form->close();
    const QStringList expected = SettingsStore::storedNames();
    QCOMPARE(f.fake.registry.writes, expected);
    QCOMPARE(f.fake.registry.text(Key, "AnnMin"), QStringLiteral("15"));
    QCOMPARE(f.fake.registry.text(Key, "WaveFileName"), QStringLiteral("/tmp/a \"b\".wav"));
    QCOMPARE(f.fake.registry.text(Key, "WindowTop"), QStringLiteral("100"));
    // A second close does not run the sequence again.
    f.fake.registry.writes.clear();
    f.form->close();
    QVERIFY(f.fake.registry.writes.isEmpty());
}

void TestMainForm::wrongTypeIsReportedAndTheRestStillLoads()
{
    Fixture f;
    f.fake.registry.putString(Key, "AnnMin", "30");
    // A number stored as a number is read as one; a text setting cannot
    // use one, nor can any setting use binary data.
    RegValue dword;
    dword.type = static_cast<int>(RegType::DWord);
    dword.data = QByteArray("\x05\0\0\0", 4);
    f.fake.registry.put(Key, "AlarmHour", dword);
    f.fake.registry.put(Key, "WaveFileName", dword);
    RegValue binary;
    binary.type = static_cast<int>(RegType::Binary);
    binary.data = QByteArray("\x01", 1);
    f.fake.registry.put(Key, "AlarmMin", binary);
    f.fake.registry.putString(Key, "DispFontSize", "30");
    f.create();
    QCOMPARE(f.fake.messages.applicationErrors.size(), 1);
    const QString box = f.fake.messages.applicationErrors.first();
    QVERIFY2(box.startsWith("Invalid data type for 'AlarmMin'.\n\n") &&
                 box.contains(": AlarmMin, WaveFileName."),
             qPrintable(box));
    QCOMPARE(f.form->currentSettings().AlarmHour, 5);
    QVERIFY(f.control<TickTimer>("Timer1")->isEnabled());
    f.form->close();
    QCOMPARE(f.fake.registry.text(Key, "AnnMin"), QStringLiteral("30"));
    QCOMPARE(f.fake.registry.queryValue(Key, "AlarmHour")->data, dword.data);
    QCOMPARE(f.fake.registry.queryValue(Key, "WaveFileName")->type, dword.type);
    QCOMPARE(f.fake.registry.queryValue(Key, "AlarmMin")->data, binary.data);
    QCOMPARE(f.fake.registry.text(Key, "DispFontSize"), QStringLiteral("30"));
    QCOMPARE(f.fake.messages.applicationErrors.size(), 1);
}

void TestMainForm::minimizeAndRestoreKeepTrayStat()
{
    Fixture f;
    f.create();
    FakeShellIcon& shell = *f.fake.shell;
    QVERIFY(shell.present);
    QCOMPARE(shell.toolTip, QStringLiteral("Horavox"));
    shell.minimizeApplication();
    QCOMPARE(f.stored("TrayStat"), QStringLiteral("1"));
    QVERIFY(!shell.windowVisible);
    // Where the window went is told to screen readers, which speak a
    // notification that appears.
    auto* notice = f.form->findChild<QWidget*>(QStringLiteral("SpokenNotice"));
    QVERIFY(notice && notice->isVisible());
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(told->role(), QAccessible::Notification);
    QCOMPARE(told->text(QAccessible::Name),
             QStringLiteral("Polyhora is hidden in the notification area"));
    emit shell.mouseDoubleClicked(Qt::LeftButton);
    QCOMPARE(f.stored("TrayStat"), QStringLiteral("0"));
    QVERIFY(shell.windowVisible);
    // A double-click while shown only clears TrayStat: hidden, then put back
    // by the shell without a word to the window.
    shell.minimizeApplication();
    shell.minimized = false;
    shell.restoreAppWindow();
    emit shell.mouseDoubleClicked(Qt::RightButton);
    QCOMPARE(f.stored("TrayStat"), QStringLiteral("0"));
}

void TestMainForm::restoreGivesTheFocusBack_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("byCommand");
    QTest::addColumn<QString>("after");
    QTest::newRow("the control that had it") << "LangCombo" << false << false << "LangCombo";
    QTest::newRow("no control had it: Speak") << "" << false << false << "AnnounceButton";
    QTest::newRow("compact: its Speak") << "" << true << false << "MiniAnnButton";
    QTest::newRow("by a later start or --show") << "HelpButton" << false << true << "HelpButton";
}

void TestMainForm::restoreGivesTheFocusBack()
{
    // Brought back from the tray, the window has a control with the focus,
    // which a screen reader says.
    QFETCH(QString, focused);
    QFETCH(bool, compact);
    QFETCH(bool, byCommand);
    QFETCH(QString, after);
    Fixture f;
    f.fake.registry.putString(Key, "MiniStat", compact ? "1" : "0");
    f.create();
    f.form->show();
    if (focused.isEmpty())
        f.form->setFocus();
    else
        f.form->findChild<QWidget*>(focused)->setFocus();
    f.fake.shell->minimizeApplication();
    if (byCommand)
        f.form->restoreFromCommand();
    else
        emit f.fake.shell->mouseDoubleClicked(Qt::LeftButton);
    QWidget* now = f.form->focusWidget();
    QCOMPARE(now ? now->objectName() : QString(), after);
}

void TestMainForm::trayMenuOpensOnlyWhileHidden()
{
    Fixture f;
    f.create();
    FakeShellIcon& shell = *f.fake.shell;
    emit shell.mousePressed(Qt::RightButton);
    QVERIFY(!shell.poppedMenu);
    shell.minimizeApplication();
    shell.cursor = QPoint(500, 20);
    emit shell.mousePressed(Qt::RightButton);
    QVERIFY(shell.poppedMenu);
    QCOMPARE(shell.poppedMenu->objectName(), QStringLiteral("PopupMenu"));
    QVERIFY(shell.ownTrace.contains("popup 500,20"));
    QStringList items;
    for (QAction* a : shell.poppedMenu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(items, (QStringList{"Speak!", "Speak the &date", "-", "Alarm setup...", "Settings...",
                                 "Help/About...", "-", "Exit"}));
    // Settings from the hidden clock leave it hidden.
    f.control<QAction>("Settings1")->trigger();
    QCOMPARE(f.fake.modal.shown, QStringList{"Settings"});
    QCOMPARE(f.stored("TrayStat"), QStringLiteral("1"));
    QVERIFY(!shell.windowVisible);
}

void TestMainForm::storedTrayStatHidesAtFirstPaintOnlyWithThePanel_data()
{
    QTest::addColumn<bool>("graph");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("trayStat");
    QTest::newRow("panel hides") << true << true << true << true;
    QTest::newRow("text display stays") << false << true << false << true;
    // Nowhere to hide: the window shows, and is no longer counted as hidden.
    QTest::newRow("panel without a tray stays") << true << false << false << false;
}

void TestMainForm::storedTrayStatHidesAtFirstPaintOnlyWithThePanel()
{
    QFETCH(bool, graph);
    QFETCH(bool, tray);
    QFETCH(bool, hidden);
    QFETCH(bool, trayStat);
    Fixture f;
    f.fake.registry.putString(Key, "TrayStat", "1");
    f.fake.registry.putString(Key, "GraphStat", graph ? "1" : "0");
    // The tray icon, made after the first paint, is there when it hides.
    f.create(false);
    f.fake.shell->trayAvailable = tray;
    f.form->FormPaint();
    QCoreApplication::processEvents();
    QCOMPARE(f.fake.shell->minimized, hidden);
    QCOMPARE(f.fake.shell->windowVisible, !hidden);
    f.form->close();
    QCOMPARE(f.fake.registry.text(Key, "TrayStat"), QString::number(trayStat));
}

void TestMainForm::laterStartBringsTheWindowBackAndSpeaks()
{
    Fixture f;
    f.create();
    f.form->show();
    FakeShellIcon& shell = *f.fake.shell;
    shell.minimizeApplication();
    QVERIFY(!shell.windowVisible);
    QCOMPARE(f.stored("TrayStat"), QStringLiteral("1"));
    f.form->restoreFromCommand();
    QVERIFY(!shell.minimized);
    QVERIFY(shell.windowVisible);
    QCOMPARE(f.stored("TrayStat"), QStringLiteral("0"));

    // No module is loaded in this fixture: the caller is told, and the
    // window shows its usual message.
    QCOMPARE(f.form->speakFromCommand(), quint64(0));
    QCOMPARE(f.fake.messages.noWaitErrors, QStringList{"No language loaded"});
}

void TestMainForm::alarmRingsOnceAndTheClockGoesOn()
{
    Fixture f;
    f.fake.registry.putString(Key, "AlarmStat", "1");
    f.fake.registry.putString(Key, "AlarmHour", "7");
    f.fake.registry.putString(Key, "AlarmMin", "30");
    f.fake.clock.set(QTime(7, 29, 59));
    f.create();
    // While the alert is up its loop keeps ticking: the inner tick must
    // neither ring again nor stop the time.
    QString shownDuringAlert;
    f.fake.modal.shown.clear();
    f.fake.modal.script = [&](QDialog& d) {
        d.show(); // its show gives the first signal
        d.hide();
        if (d.windowTitle() == "Alarm!") {
            f.fake.clock.set(QTime(7, 30, 5));
            f.form->Timer1Timer();
            shownDuringAlert = f.control<QLabel>("TimeLabel")->text();
        }
        return int(QDialog::Accepted);
    };
    f.fake.clock.set(QTime(7, 30, 0));
    f.form->Timer1Timer();
    QCOMPARE(f.fake.modal.shown, QStringList{"Alarm!"});
    QCOMPARE(shownDuringAlert, QStringLiteral("07:30:05"));
    QCOMPARE(f.fake.sound.played, QStringList{"beep"});
    f.fake.clock.set(QTime(7, 30, 30));
    f.form->Timer1Timer();
    QCOMPARE(f.fake.modal.shown.size(), 1);
    // Confirmed and over: the next day's alarm rings again.
    f.fake.modal.script = {};
    f.fake.clock.set(QDateTime(QDate(2026, 3, 15), QTime(7, 29, 59)));
    f.form->Timer1Timer();
    f.fake.clock.set(QDateTime(QDate(2026, 3, 15), QTime(7, 30, 0)));
    f.form->Timer1Timer();
    QCOMPARE(f.fake.modal.shown, (QStringList{"Alarm!", "Alarm!"}));
}

void TestMainForm::exitWhileHiddenStoresTrayStat()
{
    Fixture f;
    f.create();
    f.fake.shell->minimizeApplication();
    f.control<QAction>("Exit1")->trigger();
    QVERIFY(f.form->isClosed());
    QCOMPARE(f.fake.registry.text(Key, "TrayStat"), QStringLiteral("1"));
}

void TestMainForm::missingCatalogueGivesNoLanguage()
{
    QTemporaryDir empty;
    const QString before = QDir::currentPath();
    QDir::setCurrent(empty.path());
    Fixture f;
    f.create();
    QDir::setCurrent(before);
    QCOMPARE(f.fake.messages.errors,
             (QStringList{"File LANG.DAT is missing!", "Could not load NoLan.DLL"}));
    QCOMPARE(f.control<QComboBox>("LangCombo")->count(), 1);
    QCOMPARE(f.control<QComboBox>("LangCombo")->currentText(), QStringLiteral("NoLanguage"));
}

namespace {
std::atomic<int> g_spoken{0};
void countingSpeak()
{
    ++g_spoken;
}
} // namespace

std::atomic<int> g_dates{0};
void countingSpeakDate()
{
    ++g_dates;
}
// What the module's SetRateVolume was last given, and how many phrases of
// the module had been said by then.
std::atomic<int> g_rate{0};
std::atomic<int> g_volume{0};
std::atomic<int> g_saidBeforeVoice{-1};
void recordingRateVolume(int rate, int volume)
{
    g_rate = rate;
    g_volume = volume;
    g_saidBeforeVoice = g_spoken + g_dates;
}

// A module with only Speak speaks as before; the rate and volume fields and
// both "Speak the date" items are then disabled, and a command for the date
// says why. A module with the exports gets them all, and the stored rate
// and volume right before each of its phrases.
void TestMainForm::optionalExportsFollowTheModule()
{
    QTemporaryDir dir;
    QFile cat(dir.filePath("LANG.DAT"));
    QVERIFY(cat.open(QIODevice::WriteOnly));
    cat.write("English             Engli.DLL\r\n" + QByteArray("Older").leftJustified(20) +
              "Older.DLL\r\n");
    cat.close();
    for (const char* m : {"Engli.DLL", "Older.DLL"}) {
        QFile module(dir.filePath(m));
        QVERIFY(module.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Fixture f;
    f.fake.registry.putString(Key, "SelLang", "1");
    f.fake.registry.putString(Key, "SpeechRate", "250");
    f.fake.registry.putString(Key, "SpeechVolume", "40");
    f.fake.modules.add("Older.DLL", countingSpeak);
    f.fake.modules.add("Engli.DLL", countingSpeak);
    f.fake.modules.addExport("Engli.DLL", "SpeakDate", reinterpret_cast<void*>(&countingSpeakDate));
    f.fake.modules.addExport("Engli.DLL", "SetRateVolume",
                             reinterpret_cast<void*>(&recordingRateVolume));
    f.create();
    QDir::setCurrent(before);
    QCOMPARE(f.fake.messages.all().join(QLatin1Char('|')), QString());

    const auto rateUsable = [&] {
        bool usable = true;
        f.fake.modal.script = [&](QDialog& d) {
            usable = Controls::named<QLineEdit>(d, "RateEdit")->isEnabled() &&
                     Controls::named<QLineEdit>(d, "VolumeEdit")->isEnabled();
            return int(QDialog::Rejected);
        };
        f.control<QAction>("MenuItem3")->trigger();
        return usable;
    };
    auto* date = f.control<QAction>("SpeakDate1");
    QStringList menus;
    for (const QObject* o : date->associatedObjects())
        if (qobject_cast<const QMenu*>(o))
            menus << o->objectName();
    menus.sort();
    QCOMPARE(menus, (QStringList{"MainPopupMenu", "PopupMenu"}));

    // Speak alone.
    QVERIFY(!rateUsable());
    QVERIFY(!date->isEnabled());
    QString why;
    QCOMPARE(f.form->speakDateFromCommand(&why), 0u);
    QCOMPARE(why, QStringLiteral("This language module cannot say the date."));
    g_spoken = 0;
    g_dates = 0;
    f.control<QPushButton>("AnnounceButton")->click();
    QTRY_COMPARE(g_spoken.load(), 1);
    QVERIFY(f.fake.messages.all().isEmpty());

    // All three.
    QComboBox* list = f.control<QComboBox>("LangCombo");
    list->setCurrentIndex(0);
    emit list->activated(0);
    QVERIFY(rateUsable());
    QVERIFY(date->isEnabled());
    date->trigger();
    QTRY_COMPARE(g_dates.load(), 1);
    QCOMPARE(g_rate.load(), 250);
    QCOMPARE(g_volume.load(), 40);
    QCOMPARE(g_saidBeforeVoice.load(), 1); // set before the date was said
    QVERIFY(f.form->speakDateFromCommand(&why) != 0);
    QTRY_COMPARE(g_dates.load(), 2);
    f.form->FormClose();
}

void TestMainForm::languageListSelectsSwitchesAndSpeaks()
{
    QTemporaryDir dir;
    QFile cat(dir.filePath("LANG.DAT"));
    QVERIFY(cat.open(QIODevice::WriteOnly));
    cat.write("German              Germa.DLL\r\nEnglish             Engli.DLL\r\n");
    cat.close();
    for (const char* m : {"Germa.DLL", "Engli.DLL"}) {
        QFile module(dir.filePath(m));
        QVERIFY(module.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());

    // A stored position past the end selects nothing.
    Fixture f;
    f.fake.registry.putString(Key, "SelLang", "2");
    f.fake.modules.add("Engli.DLL", countingSpeak);
    f.fake.modules.add("Germa.DLL", nullptr);
    f.create();
    QDir::setCurrent(before);
    QComboBox* list = f.control<QComboBox>("LangCombo");
    QCOMPARE(list->count(), 2);
    // The list shows the names without the catalogue's padding.
    QCOMPARE(list->itemText(0), QStringLiteral("English"));
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(f.fake.messages.errors, QStringList{"Could not load .DLL"});

    // Picking German: a module without the export.
    f.fake.messages.clear();
    list->setCurrentIndex(1);
    emit list->activated(1);
    QCOMPARE(f.stored("SelLang"), QStringLiteral("1"));
    QCOMPARE(f.fake.messages.errors, QStringList{"Error in Germa.DLL"});
    f.control<QPushButton>("AnnounceButton")->click();
    QTRY_COMPARE(f.fake.messages.noWaitErrors, QStringList{"No language loaded"});
    QVERIFY(list->isEnabled());

    // English speaks, from each source of a request.
    list->setCurrentIndex(0);
    emit list->activated(0);
    QCOMPARE(f.fake.modules.loads.last(), QStringLiteral("Engli.DLL"));
    QCOMPARE(f.fake.modules.loaded, 1);
    g_spoken = 0;
    f.control<QPushButton>("AnnounceButton")->click();
    QTRY_COMPARE(g_spoken.load(), 1);
    f.control<QPushButton>("MiniAnnButton")->click();
    QTRY_COMPARE(g_spoken.load(), 2);
    f.control<QAction>("Speak1")->trigger();
    QTRY_COMPARE(g_spoken.load(), 3);
    QTRY_VERIFY(list->isEnabled() && f.control<QPushButton>("AnnounceButton")->isEnabled());

    // Leaving compact mode selects the stored entry again, without a switch.
    f.control<QAction>("MI_mini")->trigger();
    list->setCurrentIndex(1);
    const qsizetype loads = f.fake.modules.loads.size();
    f.control<QAction>("MI_normal")->trigger();
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(f.fake.modules.loads.size(), loads);

    // The close stores the choice and unloads the module once the worker
    // has let it go.
    f.form->close();
    QCOMPARE(f.fake.modules.loaded, 0);
    QCOMPARE(f.fake.registry.text(Key, "SelLang"), QStringLiteral("0"));
}

namespace {
// Records, at each paint of the window, which dialogs exist by then.
class PaintWatch final : public QObject
{
public:
    explicit PaintWatch(QWidget* window, const FakeShellIcon* shell = nullptr)
        : m_window(window), m_shell(shell)
    {
        window->installEventFilter(this);
    }
    QList<int> dialogsAtPaint;
    QList<bool> trayIconAtPaint;
    // As a window mapped minimized: no paint reaches it.
    bool blocksPaint = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            if (blocksPaint)
                return true;
            dialogsAtPaint << int(m_window->findChildren<QDialog*>().size());
            if (m_shell)
                trayIconAtPaint << m_shell->present;
        }
        return false;
    }

private:
    QWidget* m_window;
    const FakeShellIcon* m_shell;
};
} // namespace

void TestMainForm::dialogsComeWithTheFirstCommand_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<bool>("graph");
    QTest::newRow("text display") << false << false;
    QTest::newRow("panel") << false << true;
    QTest::newRow("first run, welcome") << true << false;
}

void TestMainForm::dialogsComeWithTheFirstCommand()
{
    QFETCH(bool, firstRun);
    QFETCH(bool, graph);
    Fixture f;
    if (!firstRun)
        f.fake.registry.putString(Key, "GraphStat", graph ? "1" : "0");
    f.fake.clock.set(QTime(12, 0, 0));
    f.create(false);
    QVERIFY(f.form->findChildren<QDialog*>().isEmpty());
    // Nothing decodes the panel's pictures before the panel first shows.
    QVERIFY(!f.control<LcdPanel>("PaintBox1")->bitmaps()->decoded());
    PaintWatch watch(f.form.get());
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QTRY_VERIFY(!watch.dialogsAtPaint.isEmpty());
    QCOMPARE(watch.dialogsAtPaint.first(), 0);
    // The welcome dialog still comes once, at the first paint; otherwise
    // painting builds nothing.
    QTRY_COMPARE(f.fake.modal.shown, firstRun ? QStringList{"Welcome!"} : QStringList{});
    QTest::qWait(20);
    QCOMPARE(f.form->findChildren<QDialog*>().size(), firstRun ? 4 : 0);
    QCOMPARE(f.control<LcdPanel>("PaintBox1")->bitmaps()->decoded(), graph);
    if (graph)
        QCOMPARE(f.control<LcdPanel>("PaintBox1")->image().pixelColor(60, 80).rgb() != 0, true);

    f.control<QAction>("Settings1")->trigger();
    QStringList order;
    for (QDialog* d : f.form->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        order << d->windowTitle();
    QCOMPARE(order, (QStringList{"Settings", "Alarm settings", "Alarm!", "Welcome!"}));
}

void TestMainForm::whatComesBeforeTheFirstPaintFindsItsDialog_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("alarm setup") << "action MenuItem3" << QStringList{"Alarm settings"};
    QTest::newRow("settings") << "action Settings1" << QStringList{"Settings"};
    QTest::newRow("alarm due at start") << "tick" << QStringList{"Alarm!"};
}

void TestMainForm::whatComesBeforeTheFirstPaintFindsItsDialog()
{
    // A command or an alarm falling due in the first moments may come
    // before the window has painted, so before its dialogs exist.
    QFETCH(QString, source);
    QFETCH(QStringList, dialogs);
    Fixture f;
    f.fake.registry.putString(Key, "AlarmStat", "1");
    f.fake.registry.putString(Key, "AlarmHour", "0");
    f.fake.registry.putString(Key, "AlarmMin", "0");
    f.fake.clock.set(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    f.create(false);
    if (source == "tick") {
        f.fake.clock.set(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)));
        f.form->Timer1Timer();
    } else {
        runSource(*f.form, source);
    }
    QCOMPARE(f.fake.modal.shown, dialogs);
    // Neither the first paint nor a later command builds them a second time.
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.control<QAction>("HelpAbout1")->trigger();
    QTest::qWait(20);
    QCOMPARE(f.form->findChildren<QDialog*>().size(), 4);
}

void TestMainForm::iconsFollowTheFirstPaint_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("painted") << "painted";
    // Mapped minimized or on another workspace: never painted.
    QTest::newRow("never painted") << "never painted";
    // An error box at start, before the window shows.
    QTest::newRow("a box first") << "a box first";
}

void TestMainForm::iconsFollowTheFirstPaint()
{
    QFETCH(QString, start);
    QApplication::setWindowIcon(QIcon());
    Fixture f;
    f.create(false);
    const FakeShellIcon& shell = *f.fake.shell;
    QVERIFY(!shell.present);
    PaintWatch watch(f.form.get(), &shell);
    if (start == "a box first") {
        QWidget box;
        box.setAttribute(Qt::WA_DontShowOnScreen);
        box.show();
        QVERIFY(shell.present);
        QVERIFY(!box.windowIcon().isNull());
    } else {
        watch.blocksPaint = start == "never painted";
        f.form->show();
        QVERIFY(!shell.present);
        QTRY_VERIFY_WITH_TIMEOUT(shell.present, 1000);
        // The first frame is painted without waiting for them.
        if (start == "painted")
            QVERIFY(!watch.trayIconAtPaint.isEmpty() && !watch.trayIconAtPaint.first());
        else
            QVERIFY(watch.trayIconAtPaint.isEmpty());
    }
    QCOMPARE(shell.toolTip, QStringLiteral("Horavox"));
    QVERIFY(!shell.icon.isNull());
    QVERIFY(!QApplication::windowIcon().isNull());
    // Made once, whatever comes later.
    QTest::qWait(300);
    QCOMPARE(shell.ownTrace.count("show"), 1);
}

namespace {

// A catalogue of English and German in a folder of its own, with the module
// files it names.
struct Catalogue
{
    QTemporaryDir dir;
    Catalogue()
    {
        QFile cat(dir.filePath("LANG.DAT"));
        if (cat.open(QIODevice::WriteOnly))
            cat.write("German              Germa.DLL\r\nEnglish             Engli.DLL\r\n");
        for (const char* m : {"Germa.DLL", "Engli.DLL"}) {
            QFile module(dir.filePath(m));
            (void)module.open(QIODevice::WriteOnly);
        }
    }
    // Creates the window with the catalogue's folder as the working folder.
    void create(Fixture& f)
    {
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        f.create();
        QDir::setCurrent(before);
    }
};

std::atomic<bool> g_holdSpeech{false};
void heldSpeak()
{
    while (g_holdSpeech)
        QThread::msleep(1);
}

std::atomic<int> g_shortPhrases{0};
void shortSpeak()
{
    QThread::msleep(300);
    ++g_shortPhrases;
}

} // namespace

void TestMainForm::languageListTellsTheChosenLanguage()
{
    Catalogue c;
    Fixture f;
    f.fake.registry.putString(Key, "SelLang", "0");
    f.fake.modules.add("Engli.DLL", countingSpeak);
    c.create(f);
    QComboBox* list = f.control<QComboBox>("LangCombo");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Language"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("English"));
    // Screen readers read the chosen language as the list's selected text.
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, -1), QStringLiteral("English"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 7));

    // As in Qt's own combo box, the languages are a list inside it, closed
    // as well, with the chosen one selected.
    const auto items = [iface] {
        QStringList names, selected;
        QAccessibleInterface* languages = iface->childCount() == 1 ? iface->child(0) : nullptr;
        if (!languages || languages->role() != QAccessible::List)
            return std::pair(names, selected);
        for (int i = 0; i < languages->childCount(); ++i) {
            names << languages->child(i)->text(QAccessible::Name);
            if (languages->child(i)->state().selected)
                selected << names.last();
        }
        return std::pair(names, selected);
    };
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    QCOMPARE(items(), std::pair(entries, QStringList{"English"}));

    list->setCurrentIndex(1);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("German"));
    QCOMPARE(items().second, QStringList{"German"});
    list->setCurrentIndex(-1);
    QCOMPARE(text->characterCount(), 0);
    QCOMPARE(text->selectionCount(), 0);
}

void TestMainForm::speakingLeavesTheFocus_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("movedTo");
    QTest::addColumn<QString>("after");
    QTest::newRow("Speak button") << "AnnounceButton"
                                  << ""
                                  << "AnnounceButton";
    QTest::newRow("language list") << "LangCombo"
                                   << ""
                                   << "LangCombo";
    QTest::newRow("moved by the user meanwhile") << "AnnounceButton"
                                                 << "HelpButton"
                                                 << "HelpButton";
    QTest::newRow("another control") << "SetupButton"
                                     << ""
                                     << "SetupButton";
    // Tab and Shift+Tab meanwhile go on from where the focus was.
    QTest::newRow("Tab from the language list") << "LangCombo"
                                                << "<Tab>"
                                                << "TimeLabel";
    QTest::newRow("Shift+Tab from Speak") << "AnnounceButton"
                                          << "<Backtab>"
                                          << "TimeLabel";
}

void TestMainForm::speakingLeavesTheFocus()
{
    QFETCH(QString, focused);
    QFETCH(QString, movedTo);
    QFETCH(QString, after);
    Catalogue c;
    Fixture f;
    f.fake.registry.putString(Key, "SelLang", "0");
    f.fake.modules.add("Engli.DLL", heldSpeak);
    c.create(f);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    auto* start = f.form->findChild<QWidget*>(focused);
    start->setFocus();
    QCOMPARE(f.form->focusWidget(), start);

    g_holdSpeech = true;
    f.control<QPushButton>("AnnounceButton")->click();
    QTRY_VERIFY(!f.control<QComboBox>("LangCombo")->isEnabled());
    // Disabling passed the focus to no other control.
    QWidget* during = f.form->focusWidget();
    QVERIFY2(during == nullptr || during == start,
             qPrintable(during ? during->objectName() : QString()));
    if (movedTo == QLatin1String("<Tab>"))
        QTest::keyClick(f.form.get(), Qt::Key_Tab);
    else if (movedTo == QLatin1String("<Backtab>"))
        QTest::keyClick(f.form.get(), Qt::Key_Tab, Qt::ShiftModifier);
    else if (!movedTo.isEmpty())
        f.form->findChild<QWidget*>(movedTo)->setFocus();
    g_holdSpeech = false;
    QTRY_VERIFY(f.control<QPushButton>("AnnounceButton")->isEnabled());
    QWidget* now = f.form->focusWidget();
    QCOMPARE(now ? now->objectName() : QString(), after);
    f.form->close();
}

void TestMainForm::closeStoresAndLetsAPhraseEndOrHang_data()
{
    QTest::addColumn<bool>("hangs");
    QTest::newRow("the phrase ends within the wait") << false;
    QTest::newRow("the module hangs in Speak") << true;
}

void TestMainForm::closeStoresAndLetsAPhraseEndOrHang()
{
    QFETCH(bool, hangs);
    Catalogue c;
    Fixture f;
    f.speechEndWait = hangs ? std::chrono::milliseconds(50) : std::chrono::milliseconds(30'000);
    f.fake.registry.putString(Key, "SelLang", "0");
    f.fake.modules.add("Engli.DLL", hangs ? heldSpeak : shortSpeak);
    c.create(f);
    g_holdSpeech = true;
    g_shortPhrases = 0;
    // One phrase speaks, one waits; the close drops the waiting one.
    f.control<QPushButton>("AnnounceButton")->click();
    QTRY_VERIFY(!f.control<QComboBox>("LangCombo")->isEnabled());
    f.control<QPushButton>("MiniAnnButton")->click();
    f.fake.registry.writes.clear();
    f.form->close();
    QVERIFY(f.fake.registry.writes.contains(QStringLiteral("SelLang")));
    QCOMPARE(f.fake.registry.text(Key, "SelLang"), QStringLiteral("0"));
    // A module still inside Speak stays loaded, and the program is told to
    // end without unloading anything.
    QCOMPARE(f.form->endSpeech(), !hangs);
    QCOMPARE(f.fake.modules.loaded, hangs ? 1 : 0);
    if (!hangs)
        QCOMPARE(g_shortPhrases.load(), 1);
    g_holdSpeech = false;
}

QTEST_MAIN(TestMainForm)
#include "TestMainForm.moc"
