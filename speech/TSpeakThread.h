#pragma once

#include "platform/UiCallBridge.h"

#include <functional>
#include <memory>

class LanguageModuleHost;
class MessageBoxes;

// One spoken announcement on a thread of its own. The thread starts when the
// object is made and ends after one Speak; the object outlives its thread.
// Destroying the object waits for the thread, serving meanwhile the calls it
// hands to the user-interface thread.
class TSpeakThread final
{
public:
    // Told on the user-interface thread, true just before Speak and false
    // just after it.
    using SpeakingChange = std::function<void(bool speaking)>;

    // Makes a running worker. Call on the user-interface thread.
    TSpeakThread(UiCallBridge& bridge, const LanguageModuleHost& modules, MessageBoxes& messages,
                 SpeakingChange speakingChanged);
    ~TSpeakThread();
    TSpeakThread(const TSpeakThread&) = delete;
    TSpeakThread& operator=(const TSpeakThread&) = delete;

private:
    void Execute();

    UiCallBridge& m_bridge;
    const LanguageModuleHost& m_modules;
    MessageBoxes& m_messages;
    SpeakingChange m_speakingChanged;
    // Last, so the thread starts only once everything it uses is set.
    std::unique_ptr<UiCallBridge::Worker> m_thread;
};
