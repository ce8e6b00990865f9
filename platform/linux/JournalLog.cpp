#include "platform/linux/JournalLog.h"

#include <cstdint>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QtMessageHandler g_previous = nullptr;
QByteArray g_identifier;
bool g_toJournal = false;

// Priorities as syslog numbers them.
int priority(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return 7;
    case QtInfoMsg:
        return 6;
    case QtWarningMsg:
        return 4;
    case QtCriticalMsg:
        return 3;
    case QtFatalMsg:
        return 2;
    }
    return 6;
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_toJournal)
        JournalLog::send(JournalLog::entry(type, message, g_identifier));
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

QByteArray JournalLog::entry(QtMsgType type, const QString& message, const QByteArray& identifier)
{
    QByteArray out = "PRIORITY=" + QByteArray::number(priority(type)) + '\n';
    out += "SYSLOG_IDENTIFIER=" + identifier + '\n';
    // The length-prefixed form, which holds any bytes, line breaks too.
    const QByteArray text = message.toUtf8();
    out += "MESSAGE\n";
    const auto size = static_cast<uint64_t>(text.size());
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((size >> (8 * i)) & 0xff);
    out += text + '\n';
    return out;
}

bool JournalLog::send(const QByteArray& entry, const QByteArray& socketPath)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(socketPath.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<size_t>(socketPath.size()));
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const ssize_t sent =
        ::sendto(fd, entry.constData(), static_cast<size_t>(entry.size()), MSG_NOSIGNAL,
                 reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    return sent == entry.size();
}

bool JournalLog::stderrIsJournal()
{
    const QByteArray stream = qgetenv("JOURNAL_STREAM");
    const qsizetype colon = stream.indexOf(':');
    struct stat info = {};
    if (colon <= 0 || ::fstat(STDERR_FILENO, &info) != 0)
        return false;
    bool okDevice = false, okInode = false;
    const qulonglong device = stream.left(colon).toULongLong(&okDevice);
    const qulonglong inode = stream.mid(colon + 1).toULongLong(&okInode);
    return okDevice && okInode && device == info.st_dev && inode == info.st_ino;
}

void JournalLog::install(const char* identifier)
{
    g_identifier = identifier;
    struct stat info = {};
    g_toJournal = !stderrIsJournal() && ::stat(SocketPath, &info) == 0;
    g_previous = qInstallMessageHandler(handle);
}
