#pragma once

#include <QObject>

class TestSpeakWorker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requestSequences_data();
    void requestSequences();
    void languageSwitchKeepsTheModuleOfAPhrase();
    void noLanguage_data();
    void noLanguage();
    void stormOfRequestsAndSwitches();
};
