#pragma once

#include <QObject>

class TestQtShellIcon : public QObject
{
    Q_OBJECT
private slots:
    void trayWidgetNameCheckedForThisQt();
    void mapsTrayWidgetEvents_data();
    void mapsTrayWidgetEvents();
    void mapsActivations_data();
    void mapsActivations();
    void trayWidgetEventsCarryTheirState();
    void activationsStandInUntilTrayWidgetSeen();
    void iconShowsPictureAndTip();
    void menuHandOverDependsOnHost();
    void windowMinimizeSignalsAndHiddenStateChangeIsNoRestore();
    void applicationMinimizeAndRestore();
    void minimizeHidesNothingWithoutTrayOrBehindModal_data();
    void minimizeHidesNothingWithoutTrayOrBehindModal();
    void unreportedMinimizeIsUndoneByMappingAnew_data();
    void unreportedMinimizeIsUndoneByMappingAnew();
};
