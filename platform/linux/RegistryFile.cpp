/*
 * Keeps registry keys and values in one text file on disk, with RegistryCodec turning its bytes
 * into a hive and back. Each query loads a hive and looks in it; each change loads one, edits it
 * and hands it on to be saved. Outside an update, that means a fresh read per call and a write per
 * real change. Between beginUpdate and endUpdate, calls share one pending hive under a lock, and
 * the file is written at most once, at the end. What the first read finds wrong is remembered, and
 * can block saving for the object's lifetime.
 */
#include "platform/linux/RegistryFile.h"

#include "platform/RegularFile.h"
#include "platform/linux/CheckedSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's words for an error number, as the user's locale has them.
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

RegistryFile::RegistryFile(QString filePath, std::function<QDate()> today)
    : m_filePath(std::move(filePath)), m_today(std::move(today))
{
    // An empty std::function would throw when called, which would happen only once a damaged file
    // needs a dated name.
    if (!m_today)
        m_today = [] { return QDate::currentDate(); };
}

RegistryFile::~RegistryFile() = default;

void RegistryFile::beginUpdate()
{
    // Updates nest: only the outermost call locks and reads, inner ones just raise the depth.
    if (m_updateDepth++ > 0)
        return;
    // Without the folder, or when another copy holds the lock for long
    // (stopped, say), the update goes ahead unlocked.
    const QString folder = QFileInfo(m_filePath).absolutePath();
    QDir().mkpath(folder);
    m_lock.lock(folder, std::chrono::seconds(5));
    // Read after locking, so that changes saved by the lock's previous holder are included. If the
    // read fails, the pending hive stays empty and load() reports the failure.
    m_pendingReadable = read(m_pending);
    m_pendingChanged = false;
}

bool RegistryFile::endUpdate(bool commit)
{
    // Only the outermost end decides. At depth 2, the inner call lowers it to 1 and returns true
    // whatever its commit says; a false there discards nothing. A call without a matching begin
    // does nothing.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return true;
    // Discarding, or having changed nothing, counts as success and leaves the file untouched.
    const bool written = !commit || !m_pendingChanged || save(m_pending);
    // Dropped even when the save failed. The next update relies on starting from an empty hive
    // should its read fail.
    m_pending = RegistryCodec::Hive();
    m_pendingChanged = false;
    m_lock.unlock();
    return written;
}

bool RegistryFile::load(RegistryCodec::Hive& hive) const
{
    if (m_updateDepth == 0)
        return read(hive);
    // Inside an update, callers see the changes made so far, not what is on disk.
    hive = m_pending;
    return m_pendingReadable;
}

bool RegistryFile::change(const RegistryCodec::Hive& hive)
{
    if (m_updateDepth == 0)
        return save(hive);
    // True here means only that the change is pending; a failed write shows in the result of
    // endUpdate().
    m_pending = hive;
    m_pendingChanged = true;
    return true;
}

QString RegistryFile::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative setting is to be ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Quellmark/registry.reg");
}

QString RegistryFile::problem() const
{
    // The order matters: a file both damaged and write-protected is reported as read-only. The
    // result is empty when there is nothing to tell.
    const QString file = QDir::toNativeSeparators(m_filePath);
    if (m_writeProtected)
        return QCoreApplication::translate(
                   "RegistryFile",
                   "The settings file %1 is read-only.\n\nThe file is left as it is: settings "
                   "changed now will not be saved.")
            .arg(file);
    // Both texts go into one arg() call, so a "%2" within the path is not taken for a placeholder.
    if (!m_unreadableReason.isEmpty())
        return QCoreApplication::translate(
                   "RegistryFile",
                   "The settings file could not be read, so the default settings are "
                   "used.\n\n%1: %2\n\nThe file is left as it is: settings changed "
                   "now will not be saved.")
            .arg(file, m_unreadableReason);
    if (!m_damagedSeen)
        return {};
    const QString intro =
        QCoreApplication::translate("RegistryFile",
                                    "The settings file %1 could not be understood, so the "
                                    "default settings are used.")
            .arg(file);
    if (!m_setAsideTo.isEmpty())
        return intro + QCoreApplication::translate("RegistryFile", "\n\nIt has been moved to %1.")
                           .arg(QDir::toNativeSeparators(m_setAsideTo));
    if (m_readOnly)
        return intro + QCoreApplication::translate(
                           "RegistryFile",
                           "\n\nIt could not be moved aside, so it is left as it is: "
                           "settings changed now will not be saved.");
    // Damaged, but no save has tried to replace it yet.
    return intro;
}

bool RegistryFile::read(RegistryCodec::Hive& hive) const
{
    // Only the first read sets the lasting flags; a later failure just makes the call that met it
    // fail.
    const bool first = !m_firstReadDone;
    m_firstReadDone = true;
    QString reason;
    QFile file;
    QByteArray bytes;
    switch (RegularFile::open(m_filePath, MaxFileSize, file, reason)) {
    case RegularFile::Status::Missing:
        hive = RegistryCodec::Hive();
        return true;
    case RegularFile::Status::Refused:
        break;
    case RegularFile::Status::Opened:
        // One byte more than it holds, to see it did not grow since it was
        // looked at.
        bytes = file.read(std::min(file.size(), MaxFileSize) + 1);
        if (bytes.size() > file.size() && bytes.size() <= MaxFileSize)
            bytes += file.read(MaxFileSize + 1 - bytes.size());
        if (file.error() != QFileDevice::NoError)
            reason = file.errorString();
        else if (bytes.size() > MaxFileSize)
            reason = RegularFile::tooLarge(MaxFileSize);
        break;
    }
    if (!reason.isEmpty()) {
        if (first) {
            // Never written over: what it holds is the user's.
            m_readOnly = true;
            m_unreadableReason = reason;
        }
        return false;
    }
    // Damaged content still counts as a successful read, so changes stay possible and the old file
    // is moved aside on saving.
    hive = RegistryCodec::parse(bytes);
    if (first && hive.content == RegistryCodec::Content::Damaged)
        m_damagedSeen = true;
    // No one may write it: the user made it read-only, and it is kept so,
    // even where the program could write it anyway (as root).
    struct stat info = {};
    // Asks the open file rather than the path, so the mode belongs to the bytes just read. Mode
    // 0444 matches; 0464 does not, as the group may write.
    if (first && file.isOpen() && ::fstat(file.handle(), &info) == 0 &&
        (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        m_readOnly = true;
        m_writeProtected = true;
    }
    return true;
}

bool RegistryFile::setAsideDamaged() const
{
    if (!QFileInfo::exists(m_filePath))
        return true;
    const QString base =
        m_filePath + QStringLiteral(".damaged-") + m_today().toString(QStringLiteral("yyyy-MM-dd"));
    for (int n = 1; n < 1000; ++n) {
        const QString target = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        // rename() would silently replace an existing target. exists() follows links and misses a
        // dangling one, hence the second test. The second file of a day gets the ending "-2".
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        if (::rename(QFile::encodeName(m_filePath).constData(),
                     QFile::encodeName(target).constData()) == 0) {
            m_setAsideTo = target;
            return true;
        }
        break;
    }
    // Blocks every later save, so the damaged content is not overwritten.
    m_readOnly = true;
    return false;
}

bool RegistryFile::failed(const QString& reason) const
{
    m_writeFailure = QCoreApplication::translate("RegistryFile",
                                                 "The settings file %1 could not be written: %2.")
                         .arg(QDir::toNativeSeparators(m_filePath), reason);
    return false;
}

bool RegistryFile::save(const RegistryCodec::Hive& hive) const
{
    m_writeFailure.clear();
    if (m_readOnly)
        return failed(m_writeProtected ? systemReason(EACCES) : m_unreadableReason);
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return failed(systemReason(errno));
    // Must come before the stat below: once moved, the old file no longer exists there, and the
    // new one takes over neither its mode nor its owner.
    if (hive.setAside && !setAsideDamaged())
        return failed(systemReason(errno));
    // The file as it stands: its mode and owner go over to the new one. One
    // that no one may write stays as it is; the others as the system allows.
    struct stat info = {};
    const QByteArray path = QFile::encodeName(m_filePath);
    const bool exists = ::stat(path.constData(), &info) == 0;
    if (exists && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return failed(systemReason(EACCES));
    // QSaveFile replaces the file by a rename, which needs rights to the folder, not to the file,
    // so the file's own permission is checked here, for the effective user.
    if (exists && ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        return failed(systemReason(errno));
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (exists) {
        const int fd = file.handle();
        // The owner first: a change of owner can clear the mode's set-id bits.
        if (::fchown(fd, info.st_uid, info.st_gid) != 0 ||
            ::fchmod(fd, info.st_mode & 07777) != 0) {
            // Kept at once, since the clean-up calls may change errno. After cancelWriting(),
            // commit() discards the temporary file and the old one remains.
            const int error = errno;
            file.cancelWriting();
            file.commit();
            return failed(systemReason(error));
        }
    }
    QString reason;
    if (!CheckedSave::writeAndCommit(file, RegistryCodec::serialize(hive), reason))
        return failed(reason);
    return true;
}

bool RegistryFile::keyExists(const QString& keyPath) const
{
    RegistryCodec::Hive hive;
    // The result can be ignored: after a failed load the hive is empty, so the key counts as
    // missing.
    load(hive);
    return RegistryCodec::keyExists(hive, keyPath);
}

bool RegistryFile::createKey(const QString& keyPath)
{
    RegistryCodec::Hive hive;
    // Stops here on a failed load; otherwise an empty hive would be edited and saved in place of
    // the real content.
    if (!load(hive))
        return false;
    const QList<QByteArray> before = hive.segments;
    if (!RegistryCodec::addKey(hive, keyPath))
        return false;
    // An existing key needs no write, but a hive that replaces damaged content is passed on even
    // if its segments look the same.
    if (hive.segments == before && !hive.setAside)
        return true;
    return change(hive);
}

std::optional<RegValue> RegistryFile::queryValue(const QString& keyPath, const QString& name) const
{
    RegistryCodec::Hive hive;
    load(hive);
    return RegistryCodec::value(hive, keyPath, name);
}

bool RegistryFile::setString(const QString& keyPath, const QString& name, const QString& text)
{
    RegistryCodec::Hive hive;
    if (!load(hive))
        return false;
    const QList<QByteArray> before = hive.segments;
    if (!RegistryCodec::putString(hive, keyPath, name, text))
        return false;
    if (hive.segments == before)
        return true; // the file already says so; spare the disk a rewrite
    return change(hive);
}
