#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString RegularFile::tooLarge(qint64 maxSize)
{
    return QCoreApplication::translate("RegularFile", "it is larger than %1 MB")
        .arg(maxSize / (1024 * 1024));
}

RegularFile::Status RegularFile::open(const QString& path, qint64 maxSize, QFile& file,
                                      QString& reason)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && errno == ENOENT)
        return Status::Missing;
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return Status::Refused;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISREG(st.st_mode))
        reason = S_ISDIR(st.st_mode)
                     ? QCoreApplication::translate("RegularFile", "it is a folder")
                     : QCoreApplication::translate("RegularFile", "it is not a regular file");
    else if (st.st_size > maxSize)
        reason = tooLarge(maxSize);
    if (!reason.isEmpty() || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (reason.isEmpty())
            reason = file.errorString();
        ::close(fd);
        return Status::Refused;
    }
    return Status::Opened;
}
