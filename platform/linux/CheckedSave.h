#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Writes the whole new content of an open QSaveFile and commits it only when
// every step went through. On a full disk commit() alone was seen to
// succeed with an empty or cut-short file in the old one's place, so the
// length written, the flush and the device's error are each checked, and
// any fault discards the new file before commit() can replace the old one.
class CheckedSave final
{
public:
    // True when `bytes` replaced the file; otherwise the old file stays
    // as it was and `reason` says why, in the system's words.
    static bool writeAndCommit(QSaveFile& file, const QByteArray& bytes, QString& reason);
};
