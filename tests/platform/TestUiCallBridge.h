#pragma once

#include <QObject>

class TestUiCallBridge : public QObject
{
    Q_OBJECT
private slots:
    void runsOnUiThreadFromEventLoop();
    void waitServesOnlyHandedCalls();
    void waitForWorkerTwice();
    void manyRapidRequests();
};
