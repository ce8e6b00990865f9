#include "speech/SpeakStarter.h"

#include "speech/LanguageModuleHost.h"
#include "speech/SpeakControls.h"
#include "speech/TSpeakThread.h"

SpeakStarter::SpeakStarter(UiCallBridge& bridge, LanguageModuleHost& modules,
                           SpeakControls& controls, MessageBoxes& messages)
    : m_bridge(bridge), m_modules(modules), m_controls(controls), m_messages(messages)
{}

SpeakStarter::~SpeakStarter()
{
    releaseWorker();
}

void SpeakStarter::AnnounceButtonClick()
{
    m_controls.setAnnounceButtonEnabled(false);
    if (m_speakThreadMade)
        releaseWorker();
    m_worker = std::make_unique<TSpeakThread>(m_bridge, m_modules, m_controls, m_messages);
    m_speakThreadMade = true;
    m_controls.setAnnounceButtonEnabled(true);
}

void SpeakStarter::releaseWorker()
{
    m_worker.reset();
}

void SpeakStarter::switchLanguage(const QString& selLangName)
{
    releaseWorker();
    m_modules.switchTo(selLangName);
}
