#pragma once

#include "tests/doubles/ReadOnlyPath.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

// A tiny tmpfs mounted for the test's life (root only), to be filled up for
// the writes that meet a full disk.
class SmallDisk
{
public:
    SmallDisk(QString at, const QString& size) : m_at(std::move(at))
    {
        m_mounted = geteuid() == 0 && QDir().mkpath(m_at) &&
                    runCommand(QStringLiteral("mount"),
                               {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                QStringLiteral("size=") + size, QStringLiteral("tmpfs"), m_at});
    }
    ~SmallDisk()
    {
        if (m_mounted)
            runCommand(QStringLiteral("umount"), {m_at});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }

    // Writes a file until the disk takes no more, down to the last byte.
    void fill() const
    {
        QFile f(m_at + QStringLiteral("/filler"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray chunk(4096, 'x');
        while (f.write(chunk) == chunk.size()) {
        }
        while (f.write("x", 1) == 1) {
        }
    }

private:
    QString m_at;
    bool m_mounted = false;
};
