#include "speech/TSpeakThread.h"

#include <QCoreApplication>

#include "platform/MessageBoxes.h"
#include "speech/LanguageModuleHost.h"

TSpeakThread::TSpeakThread(UiCallBridge& bridge, const LanguageModuleHost& modules,
                           MessageBoxes& messages, SpeakingChange speakingChanged)
    : m_bridge(bridge), m_modules(modules), m_messages(messages),
      m_speakingChanged(std::move(speakingChanged)),
      m_thread(std::make_unique<UiCallBridge::Worker>(bridge, [this] { Execute(); }))
{}

TSpeakThread::~TSpeakThread()
{
    // Waits for the thread, serving the calls it still hands over.
    m_thread.reset();
}

void TSpeakThread::Execute()
{
    // Read once: nothing may change the module while a worker runs, and this
    // way the check and the call cannot disagree even if something did.
    const ::SpeakProc speak = m_modules.speakProc();
    if (!speak) {
        // Boxes live on the user-interface thread; this one must neither hold
        // up the window nor keep the worker waiting.
        MessageBoxes& messages = m_messages;
        m_bridge.postToUi([&messages] {
            messages.errorNoWait(QCoreApplication::translate("TSpeakThread", "No language loaded"));
        });
        return;
    }
    m_bridge.runOnUi([this] { m_speakingChanged(true); });
    speak();
    m_bridge.runOnUi([this] { m_speakingChanged(false); });
}
