#include "speech/SpeakStarter.h"

#include "speech/LanguageModuleHost.h"
#include "speech/TSpeakThread.h"

SpeakStarter::SpeakStarter(UiCallBridge& bridge, LanguageModuleHost& modules,
                           MessageBoxes& messages)
    : m_bridge(bridge), m_modules(modules), m_messages(messages)
{}

SpeakStarter::~SpeakStarter()
{
    releaseWorker();
}

void SpeakStarter::AnnounceButtonClick()
{
    emit announcementStarting();
    if (m_speakThreadMade)
        releaseWorker();
    m_worker =
        std::make_unique<TSpeakThread>(m_bridge, m_modules, m_messages, [this](bool speaking) {
            if (speaking)
                emit speakingStarted();
            else
                emit speakingFinished();
        });
    m_speakThreadMade = true;
    emit announcementStarted();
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
