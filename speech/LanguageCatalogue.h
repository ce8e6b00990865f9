#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

class MessageBoxes;
class QIODevice;

// The catalogue LANG.DAT: one candidate language per line, the display name
// in characters 1-20 and, in characters 21-29, a file that must exist for the
// entry to be listed.
class LanguageCatalogue final
{
public:
    // No catalogue comes near this; a larger file is refused unread.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    // Tells whether a check name (trailing blanks removed) names a usable file.
    using CheckFileExists = std::function<bool(const QString& checkName)>;

    // The listed display names of `directory`/LANG.DAT, in file order. A missing
    // catalogue gives the one entry "NoLanguage" and shows "File LANG.DAT is
    // missing!". A catalogue that exists but cannot be read, or is no regular
    // file, or is larger than MaxFileSize, throws PolyhoraError.
    // A check name counts when the directory holds a regular file of that name,
    // matched exactly first, then without regard to case; a name with a path
    // separator or NUL names nothing.
    static QStringList build(const QString& directory, MessageBoxes& messages);

    // The listed display names of an open catalogue, in file order. Reads in
    // chunks and keeps at most 29 bytes of a line, so any line length and any
    // number of lines are fine. Throws PolyhoraError on a read error.
    static QStringList readEntries(QIODevice& in, const CheckFileExists& exists);
};
