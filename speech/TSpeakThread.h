#pragma once

#include "platform/UiCallBridge.h"

#include <memory>

class LanguageModuleHost;
class MessageBoxes;
class SpeakControls;

// One spoken announcement on a thread of its own. The thread starts when the
// object is made and ends after one Speak; the object outlives its thread.
// Destroying the object waits for the thread, serving meanwhile the calls it
// hands to the user-interface thread.
class TSpeakThread final
{
public:
    // Makes a running worker. Call on the user-interface thread.
    TSpeakThread(UiCallBridge& bridge, const LanguageModuleHost& modules, SpeakControls& controls,
                 MessageBoxes& messages);
    ~TSpeakThread();
    TSpeakThread(const TSpeakThread&) = delete;
    TSpeakThread& operator=(const TSpeakThread&) = delete;

private:
    void Execute();

    UiCallBridge& m_bridge;
    const LanguageModuleHost& m_modules;
    SpeakControls& m_controls;
    MessageBoxes& m_messages;
    // Last, so the thread starts only once everything it uses is set.
    std::unique_ptr<UiCallBridge::Worker> m_thread;
};
