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
    void applicationEndClosesTheAlert();
    void noSecondAlarmInItsMinute();
};
