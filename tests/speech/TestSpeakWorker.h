#pragma once

#include <QObject>

class TestSpeakWorker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void locksControlsExactlyWhileSpeaking();
    void secondRequestWaitsAndSpeaksAgain();
    void closeWhileSpeakingWaits();
    void languageSwitchWaitsForSpeech();
    void manyRapidRequests();
    void noLanguageLoaded_data();
    void noLanguageLoaded();
};
