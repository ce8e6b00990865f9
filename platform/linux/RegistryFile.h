#pragma once

#include "platform/Registry.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// The current user's hive kept in one text file in the registry export
// format: a "REGEDIT4" or "Windows Registry Editor Version 5.00" header,
// "[HKEY_CURRENT_USER\...]" key lines and value lines below them. The file is
// read afresh for every call, so a copy of the program that closes later sees
// what an earlier one wrote; every change rewrites the whole file atomically.
// A key is present when its key line, or that of a key below it, is.
//
// The file may have been written by hand or by other tools: in UTF-8 or in
// UTF-16 with a byte-order mark, with CR LF or LF line ends, with lines this
// program cannot read. Every line the program does not change is written back
// byte for byte, and the lines it adds take the file's own form.
class RegistryFile final : public Registry
{
public:
    // Larger settings files are not read: no one writes such a file by hand,
    // and reading it whole could take the machine's memory.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    enum class Encoding
    {
        Utf8,
        Utf16LE,
        Utf16BE,
    };
    enum class Content
    {
        Empty,    // nothing but blanks: written anew
        Registry, // a header, or key lines
        Damaged,  // neither: set aside before anything is written
    };
    // One value in effect, and the segment that holds its line.
    struct Entry
    {
        QString name; // empty for the key's default value "@"
        RegValue value;
        qsizetype segment = -1;
    };
    struct Key
    {
        QString path; // as in the key line, e.g. "HKEY_CURRENT_USER\Software"
        // One per name, in the order first met; a later line of a name wins.
        QList<Entry> entries;
        // The key's last line in its last block: new values go after it.
        qsizetype lastSegment = -1;
    };
    struct Hive
    {
        Encoding encoding = Encoding::Utf8;
        bool bom = false;
        QByteArray lineEnd = "\n"; // as the file's first line ends
        Content content = Content::Empty;
        // The file's bytes, one line with its line end per segment (a value
        // continued over several lines is one segment). Joined, they give
        // the file back exactly.
        QList<QByteArray> segments;
        QList<Key> keys; // merged without regard to case
        // Set when a damaged file's content was dropped for new content:
        // the file is to be moved aside before that is written.
        bool setAside = false;
    };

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
    bool readOnly() const override { return m_readOnly; }

    // Never fails: every byte lands in a segment, and lines that cannot be
    // read define nothing.
    static Hive parse(const QByteArray& bytes);
    static QByteArray serialize(const Hive& hive);
    // A text in double quotes with backslash, quote, LF and CR escaped.
    static QByteArray quote(const QString& text);
    // The changes the program makes, on a hive in memory. False when the
    // key path cannot be written or the key is missing.
    static bool addKey(Hive& hive, const QString& keyPath);
    static bool putString(Hive& hive, const QString& keyPath, const QString& name,
                          const QString& text);

private:
    // False when the file exists but cannot be read; a missing file is empty.
    bool read(Hive& hive) const;
    bool save(const Hive& hive) const;
    bool setAsideDamaged() const;
    // Within an update, the gathered hive stands for the file.
    bool load(Hive& hive) const;
    bool change(const Hive& hive);

    QString m_filePath;
    std::function<QDate()> m_today;
    int m_lockFd = -1;
    int m_updateDepth = 0;
    Hive m_pending;
    bool m_pendingReadable = false;
    bool m_pendingChanged = false;
    // What the first read found, kept for the whole run.
    mutable bool m_firstReadDone = false;
    mutable bool m_readOnly = false;
    mutable QString m_unreadableReason;
    mutable bool m_damagedSeen = false;
    mutable QString m_setAsideTo;
};
