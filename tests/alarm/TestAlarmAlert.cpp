#include "tests/alarm/TestAlarmAlert.h"

#include "alarm/AlarmTrigger.h"
#include "alarm/TAlarmAlertForm.h"
#include "clock/ClockTicker.h"
#include "platform/ExecModalRunner.h"
#include "settings_store/ClockSettings.h"
#include "tests/doubles/FakeClock.h"
#include "tests/doubles/FakeModalRunner.h"
#include "tests/doubles/FakeNotifications.h"
#include "tests/doubles/FakeSound.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <QTimer>
#include <limits>

void TestAlarmAlert::alertWindow()
{
    ClockSettings settings;
    FakeSound sound;
    FakeModalRunner modal;
    TAlarmAlertForm alert(settings, sound, modal);

    QCOMPARE(alert.objectName(), QStringLiteral("AlarmAlertForm"));
    QCOMPARE(alert.windowTitle(), QStringLiteral("Alarm!"));
    QCOMPARE(alert.size(), QSize(219, 130));
    QCOMPARE(alert.minimumSize(), alert.maximumSize());
    const Qt::WindowFlags flags = alert.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QStringList texts;
    for (const QLabel* l : alert.findChildren<QLabel*>())
        texts << l->text();
    QCOMPARE(texts, QStringList({QStringLiteral("Your alarm time has arrived!"),
                                 QStringLiteral("Press OK to confirm the alarm.")}));
    QVERIFY(alert.okButton()->isDefault());
    QVERIFY(!alert.AlarmTimer->isActive());
    QCOMPARE(alert.AlarmTimer->interval(), 5000);
    QVERIFY(sound.played.isEmpty());
}

void TestAlarmAlert::alarmSteps_data()
{
    QTest::addColumn<int>("alarmSound");
    QTest::addColumn<QString>("wave");
    QTest::addColumn<int>("alarmInt");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("interval"); // ms

    QTest::newRow("beep") << 0 << "/snd/ring.wav" << 5 << "beep" << 5000;
    QTest::newRow("wave") << 1 << "/snd/ring.wav" << 1 << "wave:/snd/ring.wav" << 1000;
    QTest::newRow("kind 2 acts as wave") << 2 << "ring.wav" << 60 << "wave:ring.wav" << 60000;
    QTest::newRow("wave without a path") << 1 << "" << 5 << "wave:" << 5000;
    // Stored values the dialog never gives: the interval stays within one
    // second and one hour, whatever the seconds times 1000 would come to.
    QTest::newRow("stored 0") << 0 << "" << 0 << "beep" << 1000;
    QTest::newRow("stored negative") << 0 << "" << -5 << "beep" << 1000;
    QTest::newRow("stored two hours") << 0 << "" << 7200 << "beep" << 3600 * 1000;
    QTest::newRow("stored past the 32-bit milliseconds")
        << 0 << "" << 4294968 << "beep" << 3600 * 1000;
    QTest::newRow("stored past the signed milliseconds")
        << 0 << "" << 2147484 << "beep" << 3600 * 1000;
    QTest::newRow("stored largest")
        << 0 << "" << std::numeric_limits<int>::max() << "beep" << 3600 * 1000;
}

void TestAlarmAlert::alarmSteps()
{
    QFETCH(int, alarmSound);
    QFETCH(QString, wave);
    QFETCH(int, alarmInt);
    QFETCH(QString, signal);
    QFETCH(int, interval);

    ClockSettings settings;
    settings.AlarmSound = alarmSound;
    settings.WaveFileName = wave;
    settings.AlarmInt = alarmInt;
    FakeSound sound;
    FakeModalRunner modal;
    TAlarmAlertForm alert(settings, sound, modal);
    AlarmFlags flags;
    QStringList log;
    AlarmTrigger trigger(alert, [&] {
        log << QStringLiteral("forward");
        QVERIFY(flags.AlarmShowing);
        QVERIFY(alert.AlarmTimer->isActive());
    });
    modal.script = [&](QDialog& d) {
        d.show();
        log << QStringLiteral("shown");
        // The first signal comes with the showing, not an interval later.
        [&] {
            QCOMPARE(sound.played, QStringList{signal});
            QVERIFY(flags.AlarmShowing);
            QVERIFY(!flags.AlarmDone);
            QVERIFY(alert.AlarmTimer->isActive());
            QCOMPARE(alert.AlarmTimer->interval(), interval);
        }();
        d.accept();
        return d.result();
    };

    trigger.ring(flags);

    QCOMPARE(log, QStringList({QStringLiteral("forward"), QStringLiteral("shown")}));
    QVERIFY(!alert.AlarmTimer->isActive());
    QVERIFY(!flags.AlarmShowing);
    QVERIFY(flags.AlarmDone);
    QCOMPARE(sound.played.size(), 1);
    QCOMPARE(settings.AlarmInt, alarmInt); // stored back as it was
}

void TestAlarmAlert::signalReadsSettingsEachTime()
{
    ClockSettings settings;
    settings.AlarmInt = 5;
    FakeSound sound;
    FakeModalRunner modal;
    TAlarmAlertForm alert(settings, sound, modal);
    AlarmFlags flags;
    AlarmTrigger trigger(alert, {});
    modal.script = [&](QDialog& d) {
        d.show();
        settings.AlarmSound = 1;
        settings.WaveFileName = QStringLiteral("a.wav");
        alert.AlarmTimerTimer();
        settings.WaveFileName = QStringLiteral("b.wav");
        alert.AlarmTimerTimer();
        settings.AlarmSound = 0;
        alert.AlarmTimerTimer();
        // The interval is taken when the alert shows.
        settings.AlarmInt = 2;
        [&] { QCOMPARE(alert.AlarmTimer->interval(), 5000); }();
        d.accept();
        return d.result();
    };

    trigger.ring(flags);
    QCOMPARE(sound.played, QStringList({"beep", "wave:a.wav", "wave:b.wav", "beep"}));

    modal.script = [&](QDialog& d) {
        d.show();
        [&] { QCOMPARE(alert.AlarmTimer->interval(), 2000); }();
        d.accept();
        return d.result();
    };
    trigger.ring(flags);
    QCOMPARE(sound.played.size(), 5);
}

void TestAlarmAlert::repeatsUntilConfirmed()
{
    ClockSettings settings;
    settings.AlarmInt = 1;
    FakeSound sound;
    FakeModalRunner modal;
    TAlarmAlertForm alert(settings, sound, modal);
    AlarmFlags flags;
    AlarmTrigger trigger(alert, {});
    modal.script = [&](QDialog& d) {
        d.show();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(sound.played.size() >= 3, 20000); }();
        QTest::mouseClick(alert.okButton(), Qt::LeftButton);
        return d.result();
    };

    trigger.ring(flags);
    QVERIFY(!alert.isVisible());
    const qsizetype rung = sound.played.size();
    QVERIFY(rung >= 3);
    QCOMPARE(sound.played, QStringList(rung, QStringLiteral("beep")));
    QTest::qWait(1500);
    QCOMPARE(sound.played.size(), rung);
}

void TestAlarmAlert::okClosesRealModalRun()
{
    ClockSettings settings;
    FakeSound sound;
    ExecModalRunner modal;
    TAlarmAlertForm alert(settings, sound, modal);
    AlarmFlags flags;
    AlarmTrigger trigger(alert, {});
    bool escapeIgnored = false;
    bool closeIgnored = false;
    QTimer::singleShot(0, &alert, [&] {
        QTest::keyClick(&alert, Qt::Key_Escape);
        escapeIgnored = alert.isVisible();
        // A close request is refused as Esc is.
        closeIgnored = !alert.close() && alert.isVisible();
        QTest::keyClick(alert.okButton(), Qt::Key_Return);
    });
    // Should the keys go astray, the test ends the run instead of hanging.
    QTimer::singleShot(10000, &alert, [&] { alert.done(QDialog::Rejected); });

    trigger.ring(flags);
    QVERIFY(escapeIgnored);
    QVERIFY(closeIgnored);
    QCOMPARE(alert.result(), int(QDialog::Accepted));
    QVERIFY(flags.AlarmDone);
    QCOMPARE(sound.played, QStringList{"beep"});
}

void TestAlarmAlert::applicationEndClosesTheAlert()
{
    ClockSettings settings;
    FakeSound sound;
    FakeModalRunner modal;
    TAlarmAlertForm alert(settings, sound, modal);
    alert.show();
    QTest::qWait(10);
    QVERIFY(!alert.close());
    // What the application sends itself to quit: every window is asked to
    // close first, and the alert must not veto the end.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QVERIFY(!alert.isVisible());
    // Afterwards a close request is refused again.
    alert.show();
    QTest::qWait(10);
    QVERIFY(!alert.close());
    QVERIFY(alert.isVisible());
}

void TestAlarmAlert::noSecondAlarmInItsMinute()
{
    ClockSettings settings;
    settings.AlarmStat = true;
    settings.AlarmHour = 0;
    settings.AlarmMin = 0;
    FakeSound sound;
    FakeClock clock(QDateTime(QDate(2026, 3, 14), QTime(23, 59, 58)));
    FakeModalRunner modal;
    TAlarmAlertForm alert(settings, sound, modal);
    ClockTicker ticker(settings);
    AlarmFlags& flags = ticker.alarmFlags();
    AlarmTrigger trigger(alert, {});
    int alarms = 0;
    // A main window reduced to what the alarm needs from the tick.
    QObject::connect(&ticker, &ClockTicker::alarmDue, [&] {
        ++alarms;
        trigger.ring(flags);
    });
    // While the alert stands, the ticks go on and raise nothing more.
    modal.script = [&](QDialog& d) {
        d.show();
        for (int i = 0; i < 3; ++i) {
            clock.advance(1);
            ticker.tick(clock.now());
        }
        d.accept();
        return d.result();
    };
    ticker.startupSample(clock.now());

    clock.advance(2); // midnight: the alarm minute begins
    ticker.tick(clock.now());
    QCOMPARE(alarms, 1);
    QVERIFY(flags.AlarmDone);

    clock.advance(1);
    ticker.tick(clock.now());
    QCOMPARE(alarms, 1);

    // Past the minute the flag goes; set back into it, the alarm that has
    // rung today stays quiet.
    clock.set(QTime(0, 1, 0));
    ticker.tick(clock.now());
    QVERIFY(!flags.AlarmDone);
    clock.set(QTime(0, 0, 30));
    ticker.tick(clock.now());
    QCOMPARE(alarms, 1);
    QCOMPARE(sound.played.size(), 1);
}

QTEST_MAIN(TestAlarmAlert)

void TestAlarmAlert::desktopNoticeOnlyOutOfSight_data()
{
    QTest::addColumn<bool>("outOfSight");
    QTest::newRow("window out of sight") << true;
    QTest::newRow("window in sight") << false;
}

void TestAlarmAlert::desktopNoticeOnlyOutOfSight()
{
    QFETCH(bool, outOfSight);
    ClockSettings settings;
    FakeSound sound;
    FakeModalRunner modal;
    TAlarmAlertForm alert(settings, sound, modal);
    FakeNotifications notices;
    AlarmFlags flags;
    bool broughtForward = false;
    // Asked before the window comes forward, which puts it in sight.
    AlarmTrigger trigger(
        alert, [&] { broughtForward = true; },
        AlarmNotice{&notices, [&] { return outOfSight && !broughtForward; }});
    bool showingWhileUp = false;
    modal.script = [&](QDialog& d) {
        d.show();
        showingWhileUp = notices.showing;
        d.accept();
        return d.result();
    };
    trigger.ring(flags);
    QCOMPARE(showingWhileUp, outOfSight);
    QCOMPARE(notices.shown,
             outOfSight ? QStringList{"Alarm!|Your alarm time has arrived!|Stop"} : QStringList{});
    // Withdrawn with the alert's OK.
    QCOMPARE(notices.withdrawn, outOfSight ? 1 : 0);
    QVERIFY(!notices.showing);
    QVERIFY(broughtForward);
}

void TestAlarmAlert::stopInTheNoticeConfirmsTheAlarm()
{
    ClockSettings settings;
    settings.AlarmInt = 1;
    FakeSound sound;
    ExecModalRunner modal;
    TAlarmAlertForm alert(settings, sound, modal);
    FakeNotifications notices;
    AlarmFlags flags;
    AlarmTrigger trigger(alert, {}, AlarmNotice{&notices, [] { return true; }});
    // The user presses Stop in the desktop's notice while the alert stands.
    QTimer::singleShot(1500, [&] { notices.choose(); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &alert, [&] { alert.okButton()->click(); });
    guard.start(10000);
    trigger.ring(flags);
    QVERIFY2(guard.isActive(), "Stop did not close the alert");
    QCOMPARE(alert.result(), int(QDialog::Accepted));
    QVERIFY(!alert.AlarmTimer->isActive());
    QVERIFY(flags.AlarmDone);
    QCOMPARE(notices.withdrawn, 1);
    // The first signal and one a second later; none after the Stop.
    const qsizetype given = sound.played.size();
    QVERIFY2(given >= 1 && given <= 3, qPrintable(QString::number(given)));
    QTest::qWait(1200);
    QCOMPARE(sound.played.size(), given);
}
