#include "platform/linux/CheckedSave.h"

#include <QSaveFile>

bool CheckedSave::writeAndCommit(QSaveFile& file, const QByteArray& bytes, QString& reason)
{
    bool ok = file.write(bytes) == bytes.size();
    ok = ok && file.flush();
    ok = ok && file.error() == QFileDevice::NoError;
    // Taken before cancelWriting() and commit() put their own words there.
    const QString writeError = ok ? QString() : file.errorString();
    if (!ok)
        file.cancelWriting();
    const bool committed = file.commit();
    if (!ok) {
        reason = writeError;
        return false;
    }
    if (!committed) {
        reason = file.errorString();
        return false;
    }
    return true;
}
