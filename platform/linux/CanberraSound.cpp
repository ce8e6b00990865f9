#include "platform/linux/CanberraSound.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QLibrary>

#include <canberra.h>

// The library is opened at the first signal, not at start: with its sound
// file codecs it is over a megabyte that a clock whose alarm never rings
// would carry for nothing. Once opened it stays.
struct CanberraSound::Api
{
    decltype(&::ca_context_create) create = nullptr;
    decltype(&::ca_context_change_props) changeProps = nullptr;
    decltype(&::ca_context_open) open = nullptr;
    decltype(&::ca_context_destroy) destroy = nullptr;
    decltype(&::ca_context_cancel) cancel = nullptr;
    decltype(&::ca_context_play) play = nullptr;
};

namespace {
// Every signal shares one id, so cancelling it cuts off whatever still plays.
constexpr uint32_t kSignalId = 1;
// Far beyond any alarm sound: a minute of CD-quality audio is about 10 MB.
constexpr qint64 kMaxWaveBytes = 256LL * 1024 * 1024;

template <typename Fn> void resolve(QLibrary& lib, Fn& fn, const char* name)
{
    fn = reinterpret_cast<Fn>(lib.resolve(name));
}
} // namespace

const CanberraSound::Api* CanberraSound::api()
{
    static const Api* const loaded = []() -> const Api* {
        static QLibrary lib(QStringLiteral("canberra"), 0);
        static Api a;
        if (!lib.load())
            return nullptr;
        resolve(lib, a.create, "ca_context_create");
        resolve(lib, a.changeProps, "ca_context_change_props");
        resolve(lib, a.open, "ca_context_open");
        resolve(lib, a.destroy, "ca_context_destroy");
        resolve(lib, a.cancel, "ca_context_cancel");
        resolve(lib, a.play, "ca_context_play");
        const bool complete =
            a.create && a.changeProps && a.open && a.destroy && a.cancel && a.play;
        return complete ? &a : nullptr;
    }();
    return loaded;
}

CanberraSound::CanberraSound(std::function<void()> systemBeep) : m_systemBeep(std::move(systemBeep))
{}

CanberraSound::~CanberraSound()
{
    close();
}

bool CanberraSound::open()
{
    if (m_context)
        return true;
    m_api = api();
    if (!m_api)
        return false;
    ca_context* context = nullptr;
    if (m_api->create(&context) != CA_SUCCESS)
        return false;
    m_api->changeProps(context, CA_PROP_APPLICATION_NAME, "Polyhora", CA_PROP_APPLICATION_ID,
                       "org.polyhora.Polyhora", nullptr);
    if (m_api->open(context) != CA_SUCCESS) {
        m_api->destroy(context);
        return false;
    }
    m_context = context;
    return true;
}

void CanberraSound::close()
{
    if (m_context) {
        m_api->destroy(m_context);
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
        m_api->cancel(m_context, kSignalId);
        m_playing.reset();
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
    m_systemBeep();
}

bool CanberraSound::playFile(const QString& path)
{
    // The name goes to the system as one C string; a NUL inside would
    // silently shorten it to another file.
    if (path.contains(QChar(u'\0')))
        return false;
    // A FIFO in the file's place would stop this thread, a device such as
    // /dev/zero would never end: only a regular file goes to the library,
    // anything else gets the bell. The library is given the descriptor
    // checked here, not the name, so a file put in its place after the
    // check is never played.
    auto file = std::make_unique<QFile>();
    QString why;
    if (RegularFile::open(path, kMaxWaveBytes, *file, why) != RegularFile::Status::Opened)
        return false;
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(file->handle());
    const int result = m_api->play(m_context, kSignalId, CA_PROP_MEDIA_FILENAME, name.constData(),
                                   CA_PROP_MEDIA_ROLE, "event", nullptr);
    if (result == CA_SUCCESS)
        m_playing = std::move(file);
    dropIfLost(result);
    return result == CA_SUCCESS;
}

bool CanberraSound::playBell()
{
    const int result =
        m_api->play(m_context, kSignalId, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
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
