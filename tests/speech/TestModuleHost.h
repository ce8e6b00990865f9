#pragma once

#include <QObject>

class TestModuleHost : public QObject
{
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void switchUnloadsFirst();
};
