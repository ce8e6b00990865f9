#pragma once

#include <QObject>

class TestUiCallBridge : public QObject
{
    Q_OBJECT
private slots:
    void handsCallsOverInOrderWithoutWaiting();
    void runsFromANestedLoop();
    void dropsCallsLeftWhenItGoes();
};
