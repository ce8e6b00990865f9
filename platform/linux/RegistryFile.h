#pragma once

#include "platform/Registry.h"
#include "platform/linux/FolderLock.h"
#include "platform/linux/RegistryCodec.h"

#include <QDate>
#include <QString>

#include <functional>

// The current user's hive kept in one text file in the registry export
// format (RegistryCodec). The file is read afresh for every call, so a copy of
// the program that closes later sees what an earlier one wrote; every change
// rewrites the whole file atomically. A file that cannot be read is never
// written over, and one that cannot be understood is moved aside first.
class RegistryFile final : public Registry
{
public:
    // Larger settings files are not read: no one writes such a file by hand,
    // and reading it whole could take the machine's memory.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    // `today` names the copy a damaged file is moved to.
    explicit RegistryFile(QString filePath, std::function<QDate()> today = {});
    ~RegistryFile() override;
    RegistryFile(const RegistryFile&) = delete;
    RegistryFile& operator=(const RegistryFile&) = delete;

    // $XDG_CONFIG_HOME (or ~/.config) + "/Quellmark/registry.reg".
    static QString defaultPath();
    const QString& filePath() const { return m_filePath; }

    bool keyExists(const QString& keyPath) const override;
    bool createKey(const QString& keyPath) override;
    std::optional<RegValue> queryValue(const QString& keyPath, const QString& name) const override;
    bool setString(const QString& keyPath, const QString& name, const QString& text) override;
    // Holds an advisory lock on the file's folder, shared by every copy, and
    // gathers the changes in memory until the end writes them in one go.
    void beginUpdate() override;
    bool endUpdate(bool commit = true) override;
    QString problem() const override;
    QString writeFailure() const override { return m_writeFailure; }
    bool readOnly() const override { return m_readOnly; }

private:
    // False when the file exists but cannot be read; a missing file is empty.
    bool read(RegistryCodec::Hive& hive) const;
    bool save(const RegistryCodec::Hive& hive) const;
    bool setAsideDamaged() const;
    // Notes why the write failed; false.
    bool failed(const QString& reason) const;
    // Within an update, the gathered hive stands for the file.
    bool load(RegistryCodec::Hive& hive) const;
    bool change(const RegistryCodec::Hive& hive);

    QString m_filePath;
    std::function<QDate()> m_today;
    FolderLock m_lock;
    int m_updateDepth = 0;
    RegistryCodec::Hive m_pending;
    bool m_pendingReadable = false;
    bool m_pendingChanged = false;
    // What the first read found, kept for the whole run.
    mutable bool m_firstReadDone = false;
    mutable bool m_readOnly = false;
    mutable QString m_unreadableReason;
    mutable bool m_damagedSeen = false;
    mutable QString m_setAsideTo;
    // The file has no write permission for anyone.
    mutable bool m_writeProtected = false;
    mutable QString m_writeFailure;
};
