#pragma once

#include <QObject>

class TestAlarmAlert final : public QObject
{
    Q_OBJECT
private slots:
    void alertWindow();
    void alarmSteps_data();
    void alarmSteps();
    void signalReadsSettingsEachTime();
    void repeatsUntilConfirmed();
    void okClosesRealModalRun();
    void desktopNoticeOnlyOutOfSight_data();
    void desktopNoticeOnlyOutOfSight();
    // Before the application's end is tried: that leaves no nested loop
    // running for the rest of the process.
    void stopInTheNoticeConfirmsTheAlarm();
    void applicationEndClosesTheAlert();
    void noSecondAlarmInItsMinute();
};
