#include "platform/linux/CheckedSave.h"
#include "tests/doubles/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

class TestCheckedSave : public QObject
{
    Q_OBJECT

private slots:
    void faultKeepsTheOldFile_data();
    void faultKeepsTheOldFile();
};

void TestCheckedSave::faultKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("size");
    QTest::newRow("room enough") << false << 200 * 1024;
    // The small write stays in the buffer until the flush; the large one
    // meets the full disk in write() itself.
    QTest::newRow("full disk, small write") << true << 100;
    QTest::newRow("full disk, large write") << true << 200 * 1024;
}

void TestCheckedSave::faultKeepsTheOldFile()
{
    QFETCH(bool, full);
    QFETCH(int, size);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("disk"));
    SmallDisk disk(folder, QStringLiteral("256k"));
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    const QString path = folder + QStringLiteral("/file");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("old"), 3);
    }
    if (full)
        disk.fill();

    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes(size, 'n');
    QString reason;
    QCOMPARE(CheckedSave::writeAndCommit(file, bytes, reason), !full);
    QCOMPARE(reason.isEmpty(), !full);

    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), full ? QByteArray("old") : bytes);
    // No temporary file is left beside it.
    const QStringList expected = full
                                     ? QStringList{QStringLiteral("file"), QStringLiteral("filler")}
                                     : QStringList{QStringLiteral("file")};
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), expected);
}

QTEST_GUILESS_MAIN(TestCheckedSave)
#include "TestCheckedSave.moc"
