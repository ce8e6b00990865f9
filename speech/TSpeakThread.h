#pragma once

#include <QThread>
#include <memory>

class LanguageModuleHost;
class MessageBoxes;
class SpeakControls;
class UiCallBridge;

// One spoken announcement on a thread of its own. The thread starts when the
// object is made and ends after one Speak; the object outlives its thread.
// Destroying the object waits for the thread, serving meanwhile the calls it
// hands to the user-interface thread.
class TSpeakThread final : public QThread
{
public:
    // Makes a running worker. Call on the user-interface thread.
    static std::unique_ptr<TSpeakThread> start(UiCallBridge& bridge,
                                               const LanguageModuleHost& modules,
                                               SpeakControls& controls, MessageBoxes& messages);
    ~TSpeakThread() override;

protected:
    void run() override;

private:
    TSpeakThread(UiCallBridge& bridge, const LanguageModuleHost& modules, SpeakControls& controls,
                 MessageBoxes& messages);
    void Execute();

    UiCallBridge& m_bridge;
    const LanguageModuleHost& m_modules;
    SpeakControls& m_controls;
    MessageBoxes& m_messages;
};
