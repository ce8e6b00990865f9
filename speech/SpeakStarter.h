#pragma once

#include <QObject>
#include <QString>
#include <memory>

class LanguageModuleHost;
class MessageBoxes;
class TSpeakThread;
class UiCallBridge;

// Starts spoken announcements, one worker at a time, and guards the language
// module against being exchanged or unloaded under a running Speak. Every
// operation, and every signal, runs on the user-interface thread.
class SpeakStarter final : public QObject
{
    Q_OBJECT
public:
    SpeakStarter(UiCallBridge& bridge, LanguageModuleHost& modules, MessageBoxes& messages);
    // Releases the worker, waiting for it.
    ~SpeakStarter();
    SpeakStarter(const SpeakStarter&) = delete;
    SpeakStarter& operator=(const SpeakStarter&) = delete;

    // The start of every announcement: disables AnnounceButton, frees the
    // previous worker (waiting for it if it still speaks), starts a new one,
    // sets SpeakThreadMade, enables AnnounceButton.
    void AnnounceButtonClick();

    // Frees the worker, waiting for it if it still speaks. Must come before
    // the module is unloaded at close.
    void releaseWorker();

    // Exchanges the module for the one of `selLangName`. A worker that speaks,
    // or is about to, is waited for first so no Speak runs while the module goes.
    void switchLanguage(const QString& selLangName);

    bool SpeakThreadMade() const { return m_speakThreadMade; }
    bool hasWorker() const { return m_worker != nullptr; }

signals:
    // Around the exchange of workers: the Speak button is off in between.
    void announcementStarting();
    void announcementStarted();
    // Around a worker's Speak: the language list and the Speak button are
    // off in between.
    void speakingStarted();
    void speakingFinished();

private:
    UiCallBridge& m_bridge;
    LanguageModuleHost& m_modules;
    MessageBoxes& m_messages;
    std::unique_ptr<TSpeakThread> m_worker;
    bool m_speakThreadMade = false;
};
