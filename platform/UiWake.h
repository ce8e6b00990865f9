#pragma once

#include <QObject>

// Wakes the user-interface thread from any thread: after wake(), the event
// loop of the thread that made this object emits woken() soon. Several wakes
// before the loop gets to it may come as one woken().
class UiWake : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Any thread.
    virtual void wake() = 0;

signals:
    void woken();
};
