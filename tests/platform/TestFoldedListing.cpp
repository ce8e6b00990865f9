#include "platform/FoldedListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFoldedListing : public QObject
{
    Q_OBJECT
private slots:
    void findsWithoutRegardToCase_data();
    void findsWithoutRegardToCase();
    void filtersDecideWhatIsListed();
};

namespace {

void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

void TestFoldedListing::findsWithoutRegardToCase_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found"); // empty: nothing

    QTest::newRow("exact") << QStringList{"LANG.DAT"} << "LANG.DAT"
                           << "LANG.DAT";
    QTest::newRow("other case") << QStringList{"lang.dat"} << "LANG.DAT"
                                << "lang.dat";
    QTest::newRow("mixed case") << QStringList{"English.DLL"} << "ENGLISH.dll"
                                << "English.DLL";
    QTest::newRow("exact beats a case twin")
        << QStringList{"LANG.DAT", "lang.dat", "Lang.Dat"} << "lang.dat"
        << "lang.dat";
    QTest::newRow("twins: first in name order") << QStringList{"lang.dat", "LANG.DAT"} << "Lang.dat"
                                                << "LANG.DAT";
    QTest::newRow("hidden file") << QStringList{".Hidden"} << ".hidden"
                                 << ".Hidden";
    QTest::newRow("missing") << QStringList{"LANG.DAT"} << "LANG.DA"
                             << "";
    QTest::newRow("no prefix match") << QStringList{"LANG.DAT.bak"} << "lang.dat"
                                     << "";
    QTest::newRow("empty folder") << QStringList{} << "LANG.DAT"
                                  << "";
}

void TestFoldedListing::findsWithoutRegardToCase()
{
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(QString, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& file : files)
        touch(dir.filePath(file));

    FoldedListing listing(dir.path());
    const auto result = listing.find(name);
    QCOMPARE(result.value_or(QString()), found);
    // Asked again, from the listing taken the first time.
    QCOMPARE(listing.find(name).value_or(QString()), found);
}

void TestFoldedListing::filtersDecideWhatIsListed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Modules")));

    // Files only by default: a folder of the name is not a file.
    QVERIFY(!FoldedListing(dir.path()).find(QStringLiteral("modules")));
    QCOMPARE(FoldedListing(dir.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
                 .find(QStringLiteral("modules"))
                 .value_or(QString()),
             QStringLiteral("Modules"));
}

QTEST_GUILESS_MAIN(TestFoldedListing)
#include "TestFoldedListing.moc"
