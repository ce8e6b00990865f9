#include "platform/linux/FolderLock.h"

#include <QFile>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// flock has no time-out of its own, so a helper thread waits in a blocking
// flock while this thread waits for it with one. On a time-out the helper
// keeps the descriptor and closes it, dropping the lock, once it has it.
enum class LockResult
{
    Locked,
    Failed,
    GaveUp,
};

LockResult lockWithin(int fd, std::chrono::milliseconds limit)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return LockResult::Locked;
    if (errno != EWOULDBLOCK && errno != EINTR)
        return LockResult::Failed;
    struct Wait
    {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool locked = false;
        bool abandoned = false;
    };
    auto wait = std::make_shared<Wait>();
    try {
        std::thread([wait, fd] {
            int r = 0;
            do {
                r = ::flock(fd, LOCK_EX);
            } while (r != 0 && errno == EINTR);
            const std::lock_guard<std::mutex> guard(wait->mutex);
            wait->finished = true;
            wait->locked = r == 0;
            if (wait->abandoned)
                ::close(fd);
            wait->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return LockResult::Failed;
    }
    std::unique_lock<std::mutex> lock(wait->mutex);
    if (wait->done.wait_for(lock, limit, [&] { return wait->finished; }))
        return wait->locked ? LockResult::Locked : LockResult::Failed;
    wait->abandoned = true;
    return LockResult::GaveUp;
}

} // namespace

FolderLock::~FolderLock()
{
    unlock();
}

bool FolderLock::lock(const QString& folder, std::chrono::milliseconds limit)
{
    unlock();
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    switch (lockWithin(m_fd, limit)) {
    case LockResult::Locked:
        return true;
    case LockResult::Failed:
        ::close(m_fd);
        break;
    case LockResult::GaveUp: // the waiting helper owns the descriptor now
        break;
    }
    m_fd = -1;
    return false;
}

void FolderLock::unlock()
{
    if (m_fd >= 0) {
        ::close(m_fd); // releases the lock
        m_fd = -1;
    }
}
