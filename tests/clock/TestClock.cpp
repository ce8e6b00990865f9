#include "clock/ClockTick.h"
#include "clock/HourForm.h"
#include "clock/TickTarget.h"
#include "clock/TickTimer.h"
#include "settings_store/ClockSettings.h"
#include "tests/doubles/FakeTickSource.h"

#include <QStringList>
#include <QTest>
#include <algorithm>

namespace {

// Records what the tick asked for, in order.
class RecordingTarget final : public TickTarget
{
public:
    void secondsDraw() override { log << "seconds"; }
    void showTimeText() override { log << "timeText"; }
    void showMiniTime() override { log << "miniTime"; }
    void minutesDraw() override { log << "minutes"; }
    void startAnnouncement() override { log << "announce"; }
    void hoursDraw() override { log << "hours"; }
    void amPmDraw() override { log << "ampm"; }
    void weekDayDraw(int w, int prev) override
    {
        log << QStringLiteral("weekday %1<-%2").arg(w).arg(prev);
    }
    void dateDraw() override { log << "date"; }
    void showDateText() override { log << "dateText"; }
    void alarm() override
    {
        log << "alarm";
        if (onAlarm)
            onAlarm();
    }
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
    void drawsInOrder_data();
    void drawsInOrder();
    void announcementMinutes_data();
    void announcementMinutes();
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
    ClockReading r;
    ClockTick::startupSample(r, at(hour, 30, 0));
    QCOMPARE(r.IsPM, pm);
}

void TestClock::startupSampleChangesNothing()
{
    ClockReading r;
    ClockSettings s;
    s.GraphStat = true;
    s.DateStat = true;
    AlarmFlags f;
    RecordingTarget t;
    ClockTick::startupSample(r, at(23, 59, 59));
    QCOMPARE(r.Hour, 23);
    QVERIFY(r.IsPM);
    QCOMPARE(r.WeekDay, 7); // 2026-03-14 is a Saturday
    ClockTick::tick(r, at(23, 59, 59), s, f, t);
    QVERIFY(t.log.isEmpty());
}

void TestClock::drawsInOrder_data()
{
    QTest::addColumn<bool>("graph");
    QTest::addColumn<bool>("mini");
    QTest::addColumn<bool>("euro");
    QTest::addColumn<bool>("date");
    QTest::addColumn<QStringList>("expected");

    // Midnight from Saturday to Sunday: every field changes in one tick.
    QTest::newRow("panel, 12-hour, date")
        << true << false << false << true
        << QStringList{"seconds", "minutes", "hours", "ampm", "weekday 1<-7", "date"};
    QTest::newRow("panel, 24-hour, no date")
        << true << false << true << false
        << QStringList{"seconds", "minutes", "hours", "weekday 1<-7"};
    QTest::newRow("panel in compact mode still draws the hidden fields")
        << true << true << false << true
        << QStringList{"timeText", "miniTime", "minutes", "hours", "ampm", "weekday 1<-7", "date"};
    QTest::newRow("text display with date")
        << false << false << false << true << QStringList{"timeText", "dateText"};
    QTest::newRow("text display compact")
        << false << true << true << false << QStringList{"timeText", "miniTime"};
}

void TestClock::drawsInOrder()
{
    QFETCH(bool, graph);
    QFETCH(bool, mini);
    QFETCH(bool, euro);
    QFETCH(bool, date);
    QFETCH(QStringList, expected);
    ClockSettings s;
    s.GraphStat = graph;
    s.MiniStat = mini;
    s.EuroStat = euro;
    s.DateStat = date;
    ClockReading r;
    AlarmFlags f;
    RecordingTarget t;
    ClockTick::startupSample(r, at(23, 59, 59));
    ClockTick::tick(r, at(0, 0, 0, QDate(2026, 3, 15)), s, f, t);
    QCOMPARE(t.log, expected);
    QCOMPARE(r.PrevWeekDay, 1);
    QCOMPARE(r.PrevDay, 15);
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
    ClockSettings s;
    s.AnnStat = true;
    s.AnnMin = annMin;
    ClockReading r;
    AlarmFlags f;
    RecordingTarget t;
    // Start within minute 0: that minute is not announced, the change into it is.
    QDateTime now = at(9, 59, 30);
    ClockTick::startupSample(r, now);
    QList<int> announced;
    for (int i = 0; i < 61 * 60; ++i) {
        now = now.addSecs(1);
        t.log.clear();
        ClockTick::tick(r, now, s, f, t);
        if (t.log.contains("announce")) {
            QCOMPARE(now.time().second(), 0);
            announced << (now.time().hour() - 10) * 60 + now.time().minute();
        }
    }
    QCOMPARE(announced, expected);

    // Off means off.
    s.AnnStat = false;
    t.log.clear();
    ClockTick::tick(r, now.addSecs(3600), s, f, t);
    QVERIFY(!t.log.contains("announce"));
}

void TestClock::alarmAcrossADay()
{
    ClockSettings s;
    s.AlarmStat = true;
    s.AlarmHour = 0;
    s.AlarmMin = 0;
    s.EuroStat = false; // compares the 24-hour hour regardless
    ClockReading r;
    AlarmFlags f;
    RecordingTarget t;
    // Confirming the alert sets AlarmDone, as the alert does.
    t.onAlarm = [&] { f.AlarmDone = true; };

    // Started within the alarm minute: the first tick rings.
    QDateTime now = at(0, 0, 10);
    ClockTick::startupSample(r, now);
    int rings = 0;
    QList<QDateTime> when;
    // Two days in 10-second steps, as ticks.
    for (int i = 0; i < 2 * 8640 - 1; ++i) { // to 23:59:50 of the next day
        t.log.clear();
        ClockTick::tick(r, now, s, f, t);
        if (t.log.contains("alarm")) {
            ++rings;
            when << now;
        }
        now = now.addSecs(10);
    }
    QCOMPARE(rings, 2);
    QCOMPARE(when.at(0), at(0, 0, 10));
    QCOMPARE(when.at(1), at(0, 0, 0, QDate(2026, 3, 15)));
}

void TestClock::alarmNotWhileShowingAndAgainAfterClockSetBack()
{
    ClockSettings s;
    s.AlarmStat = true;
    s.AlarmHour = 13;
    s.AlarmMin = 30;
    ClockReading r;
    AlarmFlags f;
    RecordingTarget t;
    ClockTick::startupSample(r, at(13, 29, 59));

    f.AlarmShowing = true;
    ClockTick::tick(r, at(13, 30, 0), s, f, t);
    QVERIFY(!t.log.contains("alarm"));

    // The alert is up past its minute, then confirmed.
    ClockTick::tick(r, at(13, 31, 0), s, f, t);
    f.AlarmShowing = false;
    f.AlarmDone = true;
    ClockTick::tick(r, at(13, 31, 5), s, f, t);
    QVERIFY(f.AlarmDone);
    ClockTick::tick(r, at(13, 32, 0), s, f, t);
    QVERIFY(!f.AlarmDone);

    // Confirmed within its minute: not again in that minute...
    t.log.clear();
    ClockTick::tick(r, at(13, 30, 0), s, f, t);
    QCOMPARE(t.log.count("alarm"), 1);
    f.AlarmDone = true;
    ClockTick::tick(r, at(13, 30, 20), s, f, t);
    QCOMPARE(t.log.count("alarm"), 1);
    // ...nor when the clock is set back into it after the minute changed: it
    // has rung today.
    ClockTick::tick(r, at(13, 31, 0), s, f, t);
    ClockTick::tick(r, at(13, 30, 5), s, f, t);
    QCOMPARE(t.log.count("alarm"), 1);
}

void TestClock::minuteNoTickSeesTriggersNothing()
{
    ClockSettings s;
    s.AlarmStat = true;
    s.AlarmHour = 8;
    s.AlarmMin = 1;
    s.AnnStat = true;
    s.AnnMin = 1;
    ClockReading r;
    AlarmFlags f;
    RecordingTarget t;
    ClockTick::startupSample(r, at(8, 0, 59));
    // The thread was busy through the whole of 08:01: that announcement is
    // lost, but the alarm rings late rather than not at all.
    ClockTick::tick(r, at(8, 2, 0), s, f, t);
    QCOMPARE(t.log.count("announce"), 1); // for 08:02, not 08:01
    QCOMPARE(t.log.count("alarm"), 1);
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
