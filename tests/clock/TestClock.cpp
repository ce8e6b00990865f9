#include "clock/ClockTicker.h"
#include "clock/HourForm.h"
#include "clock/QuietHours.h"
#include "clock/TickTimer.h"
#include "settings_store/ClockSettings.h"
#include "tests/doubles/FakeTickSource.h"

#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

// A ticker over its own settings, with every signal written into one log.
struct Rig
{
    Rig()
    {
        QObject::connect(&ticker, &ClockTicker::secondChanged,
                         [this](const ClockReading& r) { log << "second" + prevKept(r); });
        QObject::connect(&ticker, &ClockTicker::minuteChanged,
                         [this](const ClockReading& r) { log << "minute" + prevKept(r); });
        QObject::connect(&ticker, &ClockTicker::announcementDue, [this] { log << "announce"; });
        QObject::connect(&ticker, &ClockTicker::hourChanged,
                         [this](const ClockReading& r) { log << "hour" + prevKept(r); });
        QObject::connect(&ticker, &ClockTicker::weekDayChanged, [this](const ClockReading& r) {
            log << QStringLiteral("weekday %1<-%2").arg(r.WeekDay).arg(r.PrevWeekDay);
        });
        QObject::connect(&ticker, &ClockTicker::dayChanged,
                         [this](const ClockReading& r) { log << "day" + prevKept(r); });
        QObject::connect(&ticker, &ClockTicker::alarmDue, [this] {
            log << "alarm" + prevKept(ticker.reading());
            if (onAlarm)
                onAlarm();
        });
    }

    // The changes are told while the reading still holds the previous
    // values; the alarm comes after they were made current.
    static QString prevKept(const ClockReading& r)
    {
        const bool current = r.PrevHour == r.Hour && r.PrevMinute == r.Minute &&
                             r.PrevSecond == r.Second && r.PrevDay == r.Day &&
                             r.PrevWeekDay == r.WeekDay;
        return current ? QString() : QStringLiteral(" (before)");
    }

    void tick(const QDateTime& now)
    {
        log.clear();
        ticker.tick(now);
    }

    ClockSettings s;
    ClockTicker ticker{s};
    QStringList log;
    std::function<void()> onAlarm;
};

QDateTime at(int h, int m, int s, QDate d = QDate(2026, 3, 14))
{
    return QDateTime(d, QTime(h, m, s));
}

} // namespace

class TestClock : public QObject
{
    Q_OBJECT
private slots:
    void hourForms_data();
    void hourForms();
    void startupSampleChangesNothing();
    void changesInOrder_data();
    void changesInOrder();
    void announcementMinutes_data();
    void announcementMinutes();
    void quietHours_data();
    void quietHours();
    void alarmAcrossADay();
    void alarmNotWhileShowingAndAgainAfterClockSetBack();
    void minuteNoTickSeesTriggersNothing();
    void timerPhasesTicksAfterSecondChange_data();
    void timerPhasesTicksAfterSecondChange();
    void eachTickReadsTheClockOnceAndAimsFromIt();
};

void TestClock::hourForms_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("twelveHour");
    QTest::addColumn<bool>("pm");
    // Midnight shows as 0, not 12; noon stays 12 and is already PM.
    QTest::newRow("midnight") << 0 << 0 << false;
    QTest::newRow("01") << 1 << 1 << false;
    QTest::newRow("11") << 11 << 11 << false;
    QTest::newRow("noon") << 12 << 12 << true;
    QTest::newRow("13") << 13 << 1 << true;
    QTest::newRow("23") << 23 << 11 << true;
}

void TestClock::hourForms()
{
    QFETCH(int, hour);
    QFETCH(int, twelveHour);
    QFETCH(bool, pm);
    QCOMPARE(HourForm::shownHour(hour, false), twelveHour);
    QCOMPARE(HourForm::shownHour(hour, true), hour);
    QCOMPARE(HourForm::isPM(hour), pm);

    // The tick's reading carries the same AM/PM as the shown texts.
    Rig rig;
    rig.ticker.startupSample(at(hour, 30, 0));
    QCOMPARE(rig.ticker.reading().IsPM, pm);
}

void TestClock::startupSampleChangesNothing()
{
    Rig rig;
    rig.ticker.startupSample(at(23, 59, 59));
    const ClockReading& r = rig.ticker.reading();
    QCOMPARE(r.Hour, 23);
    QVERIFY(r.IsPM);
    QCOMPARE(r.WeekDay, 7); // 2026-03-14 is a Saturday
    rig.tick(at(23, 59, 59));
    QVERIFY(rig.log.isEmpty());
}

void TestClock::changesInOrder_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QStringList>("expected");

    // Midnight from Saturday to Sunday: every field changes in one tick, the
    // hour's announcement is due and the alarm set for 00:00 rings.
    QTest::newRow("midnight")
        << at(23, 59, 59) << at(0, 0, 0, QDate(2026, 3, 15))
        << QStringList{"second (before)", "minute (before)", "announce", "hour (before)",
                       "weekday 1<-7",    "day (before)",    "alarm"};
    QTest::newRow("a second") << at(9, 5, 1) << at(9, 5, 2) << QStringList{"second (before)"};
    // The announcement wants the minute of the hour, not only a change.
    QTest::newRow("a minute") << at(9, 5, 59) << at(9, 6, 0)
                              << QStringList{"second (before)", "minute (before)"};
    QTest::newRow("noon") << at(11, 59, 59) << at(12, 0, 0)
                          << QStringList{"second (before)", "minute (before)", "announce",
                                         "hour (before)"};
    // Into the next month: the weekday and the day both change.
    QTest::newRow("month's end")
        << at(23, 59, 59, QDate(2026, 3, 31)) << at(0, 0, 0, QDate(2026, 4, 1))
        << QStringList{"second (before)", "minute (before)", "announce", "hour (before)",
                       "weekday 4<-3",    "day (before)",    "alarm"};
    // A tick a whole day later changes only the weekday and the day, and
    // rings the alarm whose minute it jumped over.
    QTest::newRow("same time next day") << at(9, 5, 1) << at(9, 5, 1, QDate(2026, 3, 15))
                                        << QStringList{"weekday 1<-7", "day (before)", "alarm"};
}

void TestClock::changesInOrder()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QStringList, expected);
    Rig rig;
    rig.s.AnnStat = true;
    rig.s.AnnMin = 60;
    rig.s.AlarmStat = true;
    rig.ticker.startupSample(from);
    rig.tick(to);
    QCOMPARE(rig.log, expected);
    const ClockReading& r = rig.ticker.reading();
    QCOMPARE(r.PrevWeekDay, ClockTicker::weekDayOf(to.date()));
    QCOMPARE(int(r.PrevDay), to.date().day());
    QCOMPARE(int(r.PrevSecond), to.time().second());
}

void TestClock::announcementMinutes_data()
{
    QTest::addColumn<int>("annMin");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("60: on the hour") << 60 << QList<int>{0, 60};
    QTest::newRow("45: :00 and :45") << 45 << QList<int>{0, 45, 60};
    QTest::newRow("7: every 7th minute of the hour")
        << 7 << QList<int>{0, 7, 14, 21, 28, 35, 42, 49, 56, 60};
    QTest::newRow("1: every minute") << 1 << [] {
        QList<int> all;
        for (int i = 0; i <= 60; ++i)
            all << i;
        return all;
    }();
}

void TestClock::announcementMinutes()
{
    QFETCH(int, annMin);
    QFETCH(QList<int>, expected);
    Rig rig;
    rig.s.AnnStat = true;
    rig.s.AnnMin = annMin;
    // Start within minute 0: that minute is not announced, the change into it is.
    QDateTime now = at(9, 59, 30);
    rig.ticker.startupSample(now);
    QList<int> announced;
    for (int i = 0; i < 61 * 60; ++i) {
        now = now.addSecs(1);
        rig.tick(now);
        if (rig.log.contains("announce")) {
            QCOMPARE(now.time().second(), 0);
            announced << (now.time().hour() - 10) * 60 + now.time().minute();
        }
    }
    QCOMPARE(announced, expected);

    // Off means off.
    rig.s.AnnStat = false;
    rig.tick(now.addSecs(3600));
    QVERIFY(!rig.log.contains("announce"));
}

void TestClock::quietHours_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("quiet");  // minutes of the day in the range
    QTest::addColumn<QList<int>>("spoken"); // and some outside it
    const int h = 60;
    QTest::newRow("22:00-07:00 wraps past midnight")
        << 22 * h << 7 * h << QList<int>{22 * h, 23 * h + 30, 0, 6 * h + 45, 7 * h - 1}
        << QList<int>{7 * h, 12 * h, 22 * h - 1, 21 * h + 45};
    QTest::newRow("13:00-14:00 within the day")
        << 13 * h << 14 * h << QList<int>{13 * h, 13 * h + 45, 14 * h - 1}
        << QList<int>{0, 12 * h + 59, 14 * h, 23 * h + 59};
    QTest::newRow("from midnight")
        << 0 << 6 * h << QList<int>{0, 6 * h - 1} << QList<int>{6 * h, 23 * h + 59};
    QTest::newRow("up to midnight")
        << 23 * h << 0 << QList<int>{23 * h, 23 * h + 59} << QList<int>{0, 22 * h + 59};
    QTest::newRow("from = to is no quiet time")
        << 9 * h << 9 * h << QList<int>{} << QList<int>{0, 9 * h, 9 * h - 1, 23 * h + 59};
    QTest::newRow("all but one minute")
        << 8 * h + 1 << 8 * h << QList<int>{8 * h + 1, 0, 8 * h - 1} << QList<int>{8 * h};
}

void TestClock::quietHours()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, quiet);
    QFETCH(QList<int>, spoken);
    for (int m : quiet)
        QVERIFY2(QuietHours::covers(from, to, m), qPrintable(QString::number(m)));
    for (int m : spoken)
        QVERIFY2(!QuietHours::covers(from, to, m), qPrintable(QString::number(m)));
}

void TestClock::alarmAcrossADay()
{
    Rig rig;
    rig.s.AlarmStat = true;
    rig.s.AlarmHour = 0;
    rig.s.AlarmMin = 0;
    rig.s.EuroStat = false; // compares the 24-hour hour regardless
    // Confirming the alert sets AlarmDone, as the alert does.
    rig.onAlarm = [&] { rig.ticker.alarmFlags().AlarmDone = true; };

    // Started within the alarm minute: the first tick rings.
    QDateTime now = at(0, 0, 10);
    rig.ticker.startupSample(now);
    QList<QDateTime> when;
    // Two days in 10-second steps, as ticks.
    for (int i = 0; i < 2 * 8640 - 1; ++i) { // to 23:59:50 of the next day
        rig.tick(now);
        if (rig.log.contains("alarm"))
            when << now;
        now = now.addSecs(10);
    }
    QCOMPARE(when, (QList<QDateTime>{at(0, 0, 10), at(0, 0, 0, QDate(2026, 3, 15))}));
}

void TestClock::alarmNotWhileShowingAndAgainAfterClockSetBack()
{
    Rig rig;
    rig.s.AlarmStat = true;
    rig.s.AlarmHour = 13;
    rig.s.AlarmMin = 30;
    AlarmFlags& f = rig.ticker.alarmFlags();
    QStringList all;
    const auto tick = [&](const QDateTime& now) {
        rig.tick(now);
        all << rig.log;
    };
    rig.ticker.startupSample(at(13, 29, 59));

    f.AlarmShowing = true;
    tick(at(13, 30, 0));
    QVERIFY(!all.contains("alarm"));

    // The alert is up past its minute, then confirmed.
    tick(at(13, 31, 0));
    f.AlarmShowing = false;
    f.AlarmDone = true;
    tick(at(13, 31, 5));
    QVERIFY(f.AlarmDone);
    tick(at(13, 32, 0));
    QVERIFY(!f.AlarmDone);

    // Confirmed within its minute: not again in that minute...
    all.clear();
    tick(at(13, 30, 0));
    QCOMPARE(all.count("alarm"), 1);
    f.AlarmDone = true;
    tick(at(13, 30, 20));
    QCOMPARE(all.count("alarm"), 1);
    // ...nor when the clock is set back into it after the minute changed: it
    // has rung today.
    tick(at(13, 31, 0));
    tick(at(13, 30, 5));
    QCOMPARE(all.count("alarm"), 1);
    // A changed alarm is a new one, even on that day.
    rig.ticker.alarmChanged();
    tick(at(13, 30, 6));
    QCOMPARE(all.count("alarm"), 2);
}

void TestClock::minuteNoTickSeesTriggersNothing()
{
    Rig rig;
    rig.s.AlarmStat = true;
    rig.s.AlarmHour = 8;
    rig.s.AlarmMin = 1;
    rig.s.AnnStat = true;
    rig.s.AnnMin = 1;
    rig.ticker.startupSample(at(8, 0, 59));
    // The thread was busy through the whole of 08:01: that announcement is
    // lost, but the alarm rings late rather than not at all.
    rig.tick(at(8, 2, 0));
    QCOMPARE(rig.log.count("announce"), 1); // for 08:02, not 08:01
    QCOMPARE(rig.log.count("alarm"), 1);
}

void TestClock::timerPhasesTicksAfterSecondChange_data()
{
    QTest::addColumn<int>("usOfSecond");
    QTest::addColumn<int>("delayUs");
    QTest::newRow("mid-second") << 500'000 << 500'100;
    QTest::newRow("just after the change") << 1'000 << 999'100;
    QTest::newRow("at the change") << 0 << 1'000'100;
    QTest::newRow("just before the change") << 999'950 << 150;
    QTest::newRow("out of range, late") << 1'200'000 << 101;
    QTest::newRow("out of range, early") << -5 << 1'000'100;
}

void TestClock::timerPhasesTicksAfterSecondChange()
{
    QFETCH(int, usOfSecond);
    QFETCH(int, delayUs);
    const auto got = TickTimer::delayToNextTick(usOfSecond);
    QCOMPARE(int(got.count()), delayUs);
    // The tick lands after the change of second, never before it.
    QVERIFY(std::clamp(usOfSecond, 0, 999'999) + got.count() > 1'000'000);
}

void TestClock::eachTickReadsTheClockOnceAndAimsFromIt()
{
    // Readings a little after 23:59:59 and then midnight, as a late wake
    // would take them.
    QList<ClockSample> readings{{at(23, 59, 59), 400'000},
                                {QDateTime(QDate(2026, 3, 15), QTime(0, 0, 0)), 1'250},
                                {QDateTime(QDate(2026, 3, 15), QTime(0, 0, 1)), 90}};
    int reads = 0;
    auto source = std::make_unique<FakeTickSource>();
    FakeTickSource& wake = *source;
    TickTimer timer(
        [&] {
            ++reads;
            return readings.at(std::min<qsizetype>(reads - 1, readings.size() - 1));
        },
        std::move(source));
    QList<QDateTime> ticks;
    connect(&timer, &TickTimer::timeout, this, [&](const QDateTime& now) { ticks << now; });

    timer.setEnabled(true);
    QCOMPARE(reads, 1);
    QCOMPARE(wake.delays, QList<long long>{600'100});
    wake.fire();
    QCOMPARE(reads, 2);
    QCOMPARE(ticks, QList<QDateTime>{readings[1].local});
    // Aimed from that same reading, just past 00:00:01.
    QCOMPARE(wake.delays.last(), 998'850);
    wake.fire();
    QCOMPARE(reads, 3);
    QCOMPARE(ticks.last(), readings[2].local);
    QCOMPARE(wake.delays.last(), 1'000'010);

    // The interval does not move the aim; a stopped timer stays quiet.
    timer.setInterval(1000);
    QCOMPARE(wake.delays.last(), 1'000'010);
    timer.setEnabled(false);
    QVERIFY(!wake.armed);
    wake.fire();
    QCOMPARE(ticks.size(), 2);
}

QTEST_GUILESS_MAIN(TestClock)
#include "TestClock.moc"
