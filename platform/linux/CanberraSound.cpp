#include "CanberraSound.h"

#include <QApplication>
#include <QFile>

#include <canberra.h>

namespace {
// Every signal shares one id, so cancelling it cuts off whatever still plays.
constexpr uint32_t kSignalId = 1;
} // namespace

CanberraSound::CanberraSound() = default;

CanberraSound::~CanberraSound()
{
    close();
}

bool CanberraSound::open()
{
    if (m_context)
        return true;
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return false;
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Polyhora", CA_PROP_APPLICATION_ID,
                            "org.polyhora.Polyhora", nullptr);
    if (ca_context_open(context) != CA_SUCCESS) {
        ca_context_destroy(context);
        return false;
    }
    m_context = context;
    return true;
}

void CanberraSound::close()
{
    if (m_context) {
        ca_context_destroy(m_context);
        m_context = nullptr;
    }
}

void CanberraSound::beep()
{
    signal(QString());
}

void CanberraSound::playWave(const QString& path)
{
    signal(path);
}

void CanberraSound::signal(const QString& path)
{
    if (open()) {
        ca_context_cancel(m_context, kSignalId);
        // A request naming both a file and an event would play the event even
        // for a good file, so the file goes alone and the bell follows only
        // when the file was refused.
        if (!path.isEmpty() && m_context && playFile(path)) {
            m_last = Outcome::File;
            return;
        }
        if (m_context && playBell()) {
            m_last = Outcome::Event;
            return;
        }
    }
    m_last = Outcome::SystemBeep;
    QApplication::beep();
}

bool CanberraSound::playFile(const QString& path)
{
    // The name goes to the library as one file name; a NUL inside would
    // silently shorten it to another file.
    if (path.contains(QChar(u'\0')))
        return false;
    const QByteArray file = QFile::encodeName(path);
    const int result = ca_context_play(m_context, kSignalId, CA_PROP_MEDIA_FILENAME,
                                       file.constData(), CA_PROP_MEDIA_ROLE, "event", nullptr);
    dropIfLost(result);
    return result == CA_SUCCESS;
}

bool CanberraSound::playBell()
{
    const int result =
        ca_context_play(m_context, kSignalId, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                        "Alarm", CA_PROP_MEDIA_ROLE, "event", nullptr);
    dropIfLost(result);
    return result == CA_SUCCESS;
}

void CanberraSound::dropIfLost(int result)
{
    // A server that went away leaves a dead context; the next signal
    // connects afresh.
    if (result == CA_ERROR_DISCONNECTED || result == CA_ERROR_STATE || result == CA_ERROR_DESTROYED)
        close();
}
