#pragma once

#include <QString>

#include <chrono>

// An advisory lock on a folder, shared by every copy of the program that
// locks the same folder. The folder itself is locked rather than a file of
// its own, so that nothing is left behind, not even by a copy that is killed.
class FolderLock final
{
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Waits at most `limit` for another holder to let go. False when the
    // folder cannot be opened or the holder kept the lock past the limit
    // (stopped, say).
    bool lock(const QString& folder, std::chrono::milliseconds limit);
    void unlock();
    bool locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
