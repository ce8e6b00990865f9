#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// What may stand where the program expects a file it reads: a folder, a
// FIFO that no one writes to (opening it the ordinary way waits for ever),
// or an endless device (a link to /dev/zero).
class StandInFile final
{
public:
    // `kind`: "folder", "fifo" or "device". True when it was made.
    static bool place(const QString& kind, const QString& path)
    {
        if (kind == QLatin1String("folder"))
            return QDir().mkpath(path);
        if (kind == QLatin1String("fifo"))
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        if (kind == QLatin1String("device"))
            return QFile::link(QStringLiteral("/dev/zero"), path);
        return false;
    }
};
