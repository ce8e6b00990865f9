#pragma once

#include "Registry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The current user's hive kept in one text file in the registry export
// format: a "REGEDIT4" header, "[HKEY_CURRENT_USER\...]" key lines and
// value lines below them, UTF-8 without a byte-order mark. The file is read
// afresh for every call, so a copy of the program that closes later sees
// what an earlier one wrote; every change rewrites the whole file atomically.
// A key is present when its key line, or that of a key below it, is.
class RegistryFile final : public Registry
{
public:
    // One value, or one comment line, as it stands in a key.
    struct Entry
    {
        bool comment = false;
        QString name; // empty for the key's default value "@"
        RegValue value;
        // The line as read or as written, without its line end; lines of a
        // continued hex value are joined with '\n'. Written back unchanged.
        QByteArray raw;
    };
    struct Key
    {
        QString path; // as in the key line, e.g. "HKEY_CURRENT_USER\Software"
        QList<Entry> entries;
    };
    struct Hive
    {
        QList<QByteArray> preamble; // comment lines before the first key
        QList<Key> keys;
    };

    explicit RegistryFile(QString filePath);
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

    // Never fails: lines that cannot be read are left out, and bytes
    // without the header give an empty hive.
    static Hive parse(const QByteArray& bytes);
    static QByteArray serialize(const Hive& hive);
    // A text in double quotes with backslash, quote, LF and CR escaped.
    static QByteArray quote(const QString& text);

private:
    // False when the file exists but cannot be read; a missing file is empty.
    bool read(Hive& hive) const;
    bool save(const Hive& hive) const;
    // Within an update, the gathered hive stands for the file.
    bool load(Hive& hive) const;
    bool change(const Hive& hive);

    QString m_filePath;
    int m_lockFd = -1;
    int m_updateDepth = 0;
    Hive m_pending;
    bool m_pendingReadable = false;
    bool m_pendingChanged = false;
};
