#include "speech/LanguageCatalogue.h"

#include <QCoreApplication>

#include "platform/FoldedListing.h"
#include "platform/MessageBoxes.h"
#include "platform/PolyhoraError.h"
#include "platform/RegularFile.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>

namespace {

constexpr qsizetype NameColumns = 20;
constexpr qsizetype CheckColumns = 9;
constexpr qsizetype KeptColumns = NameColumns + CheckColumns;
constexpr char Cr = '\r';
constexpr char Lf = '\n';
constexpr char CtrlZ = '\x1A';

const QString CatalogueName = QStringLiteral("LANG.DAT");

bool namesNothing(const QString& name)
{
    return name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
           name.contains(QChar(0));
}

std::optional<QString> findCatalogue(const QString& directory)
{
    const QFileInfo exact(QDir(directory).filePath(CatalogueName));
    if (exact.exists() || exact.isSymLink())
        return exact.filePath();
    // Catalogues were written for a file system that ignores case.
    // Folders and broken links too, so that one named so is reported, not
    // taken for a missing catalogue.
    const auto entry = FoldedListing(directory, QDir::Files | QDir::Dirs | QDir::Hidden |
                                                    QDir::System | QDir::NoDotAndDotDot)
                           .find(CatalogueName);
    if (!entry)
        return std::nullopt;
    return QDir(directory).filePath(*entry);
}

PolyhoraError unreadable(const QString& path, const QString& reason)
{
    return PolyhoraError(QCoreApplication::translate("LanguageCatalogue",
                                                     "The language catalogue %1 cannot be read: %2")
                             .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

QStringList LanguageCatalogue::readEntries(QIODevice& in, const CheckFileExists& exists)
{
    QStringList entries;
    QByteArray head; // the line's first 29 bytes; the rest is never needed
    head.reserve(KeptColumns);
    bool lineStarted = false;
    bool afterCr = false;

    const auto endLine = [&] {
        if (head.size() > NameColumns) {
            QByteArrayView check = QByteArrayView(head).sliced(NameColumns);
            while (!check.isEmpty() && check.back() == ' ')
                check.chop(1);
            if (!check.isEmpty() && !check.contains('\0')) {
                const QString checkName = Windows1252::decode(check);
                if (!namesNothing(checkName) && exists(checkName))
                    entries << Windows1252::decode(QByteArrayView(head).first(NameColumns));
            }
        }
        head.clear();
        lineStarted = false;
    };

    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), chunk.size());
        if (got < 0)
            throw PolyhoraError(
                QCoreApplication::translate("LanguageCatalogue",
                                            "The language catalogue cannot be read: %1")
                    .arg(in.errorString()));
        if (got == 0)
            break;
        const char* p = chunk.constData();
        const char* const end = p + got;
        while (p < end) {
            const char c = *p++;
            if (afterCr) {
                afterCr = false;
                if (c == Lf)
                    continue;
            }
            if (c == CtrlZ) {
                if (lineStarted)
                    endLine();
                return entries;
            }
            if (c == Cr) {
                endLine();
                afterCr = true;
                continue;
            }
            lineStarted = true;
            if (head.size() < KeptColumns) {
                head.append(c);
            } else {
                // Skip the rest of a long line quickly.
                const char* stop = p;
                while (stop < end && *stop != Cr && *stop != CtrlZ)
                    ++stop;
                p = stop;
            }
        }
    }
    if (lineStarted)
        endLine();
    return entries;
}

QStringList LanguageCatalogue::build(const QString& directory, MessageBoxes& messages)
{
    const std::optional<QString> path = findCatalogue(directory);
    if (!path) {
        messages.error(
            QCoreApplication::translate("LanguageCatalogue", "File LANG.DAT is missing!"));
        return {QStringLiteral("NoLanguage")};
    }
    QFile file;
    QString reason;
    if (RegularFile::open(*path, MaxFileSize, file, reason) != RegularFile::Status::Opened)
        throw unreadable(*path, reason.isEmpty() ? QCoreApplication::translate("LanguageCatalogue",
                                                                               "it is missing")
                                                 : reason);

    FoldedListing listing(directory);
    QHash<QString, bool> known; // a catalogue may name the same file many times
    const QDir dir(directory);
    const auto exists = [&](const QString& checkName) {
        const auto it = known.constFind(checkName);
        if (it != known.constEnd())
            return *it;
        bool found = QFileInfo(dir.filePath(checkName)).isFile();
        if (!found) {
            const auto other = listing.find(checkName);
            found = other && QFileInfo(dir.filePath(*other)).isFile();
        }
        known.insert(checkName, found);
        return found;
    };
    try {
        return readEntries(file, exists);
    } catch (const PolyhoraError&) {
        throw unreadable(*path, file.errorString());
    }
}
