#pragma once

#include "platform/Registry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The registry export format, in memory: a "REGEDIT4" or "Windows Registry
// Editor Version 5.00" header, "[HKEY_CURRENT_USER\...]" key lines and value
// lines below them. A key is present when its key line, or that of a key
// below it, is.
//
// The bytes may have been written by hand or by other tools: in UTF-8 or in
// UTF-16 with a byte-order mark, with CR LF or LF line ends, with lines this
// program cannot read. Every line the program does not change is written back
// byte for byte, and the lines it adds take the file's own form. Nothing here
// touches a file: RegistryFile reads and writes the bytes.
class RegistryCodec final
{
public:
    enum class Encoding
    {
        Utf8,
        Utf16LE,
        Utf16BE,
    };
    // The header's version decides how strings in hex form are spelled.
    enum class Version
    {
        Regedit4, // single bytes of the Windows code page
        Version5, // UTF-16LE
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
        Version version = Version::Regedit4; // without a header: Version5 if UTF-16
        QByteArray lineEnd = "\n";           // as the file's first line ends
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

    // Never fails: every byte lands in a segment, and lines that cannot be
    // read define nothing.
    static Hive parse(const QByteArray& bytes);
    static QByteArray serialize(const Hive& hive);
    // A text in double quotes with backslash, quote, LF and CR escaped.
    static QByteArray quote(const QString& text);

    // Key paths are full paths below the hive's root, as Registry takes them.
    static bool keyExists(const Hive& hive, const QString& keyPath);
    // Nothing when the key or the value is missing.
    static std::optional<RegValue> value(const Hive& hive, const QString& keyPath,
                                         const QString& name);
    // The changes the program makes. False when the key path cannot be
    // written or the key is missing.
    static bool addKey(Hive& hive, const QString& keyPath);
    static bool putString(Hive& hive, const QString& keyPath, const QString& name,
                          const QString& text);
};
