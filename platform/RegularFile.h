#pragma once

#include <QString>

class QFile;

// Opens a file that comes from outside for reading, and only when it is a
// regular file of at most a given size. The open never waits: a FIFO
// without a writer, a device such as /dev/zero or a folder in the file's
// place is refused at once, instead of stopping or flooding the program.
class RegularFile final
{
public:
    enum class Status
    {
        Opened,
        Missing,
        Refused, // `reason` says why, in words for the user
    };

    static Status open(const QString& path, qint64 maxSize, QFile& file, QString& reason);
    // "larger than 4 MB" and the like.
    static QString tooLarge(qint64 maxSize);
};
