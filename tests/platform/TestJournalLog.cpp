#include "platform/linux/JournalLog.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// What goes to the journal: the entry in the journal's own form, sent to its
// socket, and only when stderr does not go there already.
class TestJournalLog : public QObject
{
    Q_OBJECT

private slots:
    void entryHoldsAnyText();
    void entryReachesTheSocket();
    void stderrAsTheJournalsStream();
};

void TestJournalLog::entryHoldsAnyText()
{
    const QByteArray entry =
        JournalLog::entry(QtWarningMsg, QString::fromUtf8("Failed.\n\n\xc3\xa9"), "polyhora");
    // The message's length in eight bytes, little-endian, then its bytes.
    QCOMPARE(entry, QByteArray("PRIORITY=4\nSYSLOG_IDENTIFIER=polyhora\nMESSAGE\n"
                               "\x0b\0\0\0\0\0\0\0Failed.\n\n\xc3\xa9\n",
                               66));
    QVERIFY(JournalLog::entry(QtCriticalMsg, "x", "p").startsWith("PRIORITY=3\n"));
    QVERIFY(JournalLog::entry(QtInfoMsg, "x", "p").startsWith("PRIORITY=6\n"));
}

void TestJournalLog::entryReachesTheSocket()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("socket"));
    QVERIFY(!JournalLog::send("MESSAGE=x\n", path)); // no journal

    const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const QByteArray entry = JournalLog::entry(QtWarningMsg, "a\nb", "polyhora");
    QVERIFY(JournalLog::send(entry, path));
    char buffer[256];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    ::close(fd);
    QCOMPARE(QByteArray(buffer, static_cast<qsizetype>(std::max<ssize_t>(n, 0))), entry);
}

void TestJournalLog::stderrAsTheJournalsStream()
{
    const QByteArray saved = qgetenv("JOURNAL_STREAM");
    struct stat info = {};
    QCOMPARE(::fstat(STDERR_FILENO, &info), 0);
    const QByteArray device = QByteArray::number(static_cast<qulonglong>(info.st_dev));
    const QByteArray inode = QByteArray::number(static_cast<qulonglong>(info.st_ino));
    qputenv("JOURNAL_STREAM", device + ':' + inode);
    QVERIFY(JournalLog::stderrIsJournal());
    qputenv("JOURNAL_STREAM", device + ':' + QByteArray::number(info.st_ino + 1));
    QVERIFY(!JournalLog::stderrIsJournal());
    qputenv("JOURNAL_STREAM", "garbage");
    QVERIFY(!JournalLog::stderrIsJournal());
    qunsetenv("JOURNAL_STREAM");
    QVERIFY(!JournalLog::stderrIsJournal());
    if (!saved.isNull())
        qputenv("JOURNAL_STREAM", saved);
}

QTEST_GUILESS_MAIN(TestJournalLog)
#include "TestJournalLog.moc"
