#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

// Runs a command; true when it ran and succeeded.
inline bool runCommand(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Makes a file or folder unwritable for the test's life. Permissions do not
// hold root back, so root uses the immutable attribute instead.
class ReadOnlyPath
{
public:
    explicit ReadOnlyPath(QString path) : m_path(std::move(path))
    {
        if (geteuid() == 0)
            m_done = runCommand(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path});
        else
            m_done = QFile::setPermissions(m_path, QFileInfo(m_path).isDir()
                                                       ? QFile::ReadOwner | QFile::ExeOwner
                                                       : QFile::ReadOwner);
    }
    ~ReadOnlyPath()
    {
        if (m_done && geteuid() == 0)
            runCommand(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;
    bool done() const { return m_done; }

private:
    QString m_path;
    bool m_done = false;
};
