#include "tests/speech/TestCatalogue.h"

#include "platform/PolyhoraError.h"
#include "platform/Windows1252.h"
#include "speech/LanguageCatalogue.h"
#include "speech/SortedLanguageList.h"
#include "tests/doubles/FakeMessageBoxes.h"
#include "tests/doubles/StandInFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// A 20-character display name followed by a check name.
QByteArray line(const QByteArray& name, const QByteArray& check)
{
    return name.leftJustified(20, ' ', true) + check;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Files of the working directory: "name" a regular file, "name/" a folder.
void makeEntries(const QDir& dir, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(dir.mkpath(entry));
        else
            writeFile(dir.filePath(entry), "x");
    }
}

} // namespace

void TestCatalogue::readsEntries_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected"); // file order

    const QStringList both{"Engli.DLL", "Germa.DLL"};
    const QByteArray en = line("English", "Engli.DLL");
    const QByteArray de = line("German", "Germa.DLL");

    QTest::newRow("CR LF lines, last without end")
        << en + "\r\n" + de << both << QStringList{"English             ", "German              "};
    QTest::newRow("CR alone ends a line")
        << en + "\r" + de + "\r" << both
        << QStringList{"English             ", "German              "};
    QTest::newRow("LF only: one line") << en + "\n" + de + "\n"
                                       << both << QStringList{"English             "};
    QTest::newRow("second LF starts the next line")
        << en + "\r\n\n" + de << both << QStringList{"English             "};
    QTest::newRow("short, blank and exactly-20 lines")
        << QByteArray("Short\r\n\r\n") + QByteArray(20, 'A') + "\r\n" + QByteArray(20, 'B') +
               "X\r\n"
        << QStringList{"X", "Short"} << QStringList{QString(20, QLatin1Char('B'))};
    QTest::newRow("blank check name")
        << line("Blank", "         ") << QStringList{} << QStringList{};
    QTest::newRow("text after column 29 ignored, trailing blanks kept")
        << line("  Deutsch", "Germa.DLLGerma.DLL and more") << both
        << QStringList{"  Deutsch           "};
    QTest::newRow("padded check name") << line("Cymraeg", "cy.dat   \r\n") << QStringList{"cy.dat"}
                                       << QStringList{"Cymraeg             "};
    QTest::newRow("missing check file")
        << en + "\r\n" + de << QStringList{"Engli.DLL"} << QStringList{"English             "};
    QTest::newRow("folder as check file")
        << line("Folder", "Folde.DLL") << QStringList{"Folde.DLL/"} << QStringList{};
    QTest::newRow("case differs") << line("Italiano", "ITALI.DLL") << QStringList{"itali.dll"}
                                  << QStringList{"Italiano            "};
    QTest::newRow("path separators and NUL name nothing")
        << line("Up", "../x") + "\r\n" + line("Sub", "sub/x") + "\r\n" + line("Back", "sub\\x") +
               "\r\n" + line("Nul", QByteArray("ab\0cd", 5))
        << QStringList{"sub/", "sub/x", "sub\\x", "ab"} << QStringList{};
    QTest::newRow("Ctrl-Z ends the catalogue")
        << en + "\r\n" + line("Welsh", "cy.dat\x1A") + "rest\r\n" + de
        << QStringList{"Engli.DLL", "Germa.DLL", "cy.dat"}
        << QStringList{"English             ", "Welsh               "};
    QTest::newRow("Ctrl-Z at a line start")
        << en + "\r\n\x1A" + de << both << QStringList{"English             "};
    QTest::newRow("duplicates kept")
        << en + "\r\n" + en << both << QStringList{"English             ", "English             "};
    QTest::newRow("empty file") << QByteArray() << both << QStringList{};
    QTest::newRow("short name of a short line")
        << QByteArray("Short") << QStringList{"Short"} << QStringList{};
}

void TestCatalogue::readsEntries()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    makeEntries(QDir(dir.path()), files);
    writeFile(dir.filePath("LANG.DAT"), catalogue);

    FakeMessageBoxes messages;
    QCOMPARE(LanguageCatalogue::build(dir.path(), messages), expected);
    QVERIFY(messages.all().isEmpty());
}

void TestCatalogue::missingCatalogue()
{
    QTemporaryDir dir;
    FakeMessageBoxes messages;
    QCOMPARE(LanguageCatalogue::build(dir.path(), messages), QStringList{"NoLanguage"});
    QCOMPARE(messages.errors, QStringList{"File LANG.DAT is missing!"});

    // The catalogue's own name is matched without regard to case too.
    messages.clear();
    writeFile(dir.filePath("Engli.DLL"), "x");
    writeFile(dir.filePath("lang.dat"), line("English", "Engli.DLL"));
    QCOMPARE(LanguageCatalogue::build(dir.path(), messages), QStringList{"English             "});
    QVERIFY(messages.all().isEmpty());
}

void TestCatalogue::unreadableCatalogue_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << "folder"
                              << "it is a folder";
    QTest::newRow("a FIFO without a writer") << "fifo"
                                             << "it is not a regular file";
    QTest::newRow("an endless device") << "device"
                                       << "it is not a regular file";
    QTest::newRow("too large") << "large"
                               << "it is larger than 4 MB";
}

// Refused at once with a plain reason, never waited on or read without end.
void TestCatalogue::unreadableCatalogue()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("LANG.DAT");
    if (kind == "large") {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(LanguageCatalogue::MaxFileSize + 1));
    } else {
        QVERIFY(StandInFile::place(kind, path));
    }
    FakeMessageBoxes messages;
    try {
        LanguageCatalogue::build(dir.path(), messages);
        QFAIL("read as a catalogue");
    } catch (const PolyhoraError& e) {
        QVERIFY2(e.message().contains("LANG.DAT") && e.message().endsWith(reason),
                 qPrintable(e.message()));
    }
    QVERIFY(messages.all().isEmpty());
}

void TestCatalogue::decodesWindows1252()
{
    QCOMPARE(Windows1252::decode("Fran\xE7"
                                 "ais \x80\x8A\x9F\x81\xFF"),
             QString::fromUtf16(u"Français €ŠŸ\u0081ÿ"));

    QTemporaryDir dir;
    writeFile(dir.filePath("Franc.DLL"), "x");
    writeFile(dir.filePath("LANG.DAT"), line("Fran\xE7"
                                             "ais",
                                             "Franc.DLL"));
    FakeMessageBoxes messages;
    QCOMPARE(LanguageCatalogue::build(dir.path(), messages),
             QStringList{QString::fromUtf16(u"Français            ")});
}

void TestCatalogue::sortsLikeSortedList_data()
{
    QTest::addColumn<QStringList>("fileOrder");
    QTest::addColumn<QStringList>("sorted");

    QTest::newRow("case ignored") << QStringList{"b", "C", "a", "B"}
                                  << QStringList{"a", "b", "B", "C"};
    QTest::newRow("equal entries keep file order")
        << QStringList{"english", "Zulu", "ENGLISH", "Deutsch", "English"}
        << QStringList{"Deutsch", "english", "ENGLISH", "English", "Zulu"};
    QTest::newRow("accents after the alphabet, blanks first")
        << QStringList{QString::fromUtf16(u"Ägyptisch"), "Zulu", "A b", "Ab"}
        << QStringList{"A b", "Ab", "Zulu", QString::fromUtf16(u"Ägyptisch")};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void TestCatalogue::sortsLikeSortedList()
{
    QFETCH(QStringList, fileOrder);
    QFETCH(QStringList, sorted);

    // The sorted list control's way, one entry at a time after its equals.
    QStringList oneByOne;
    for (const QString& entry : fileOrder)
        oneByOne.insert(std::upper_bound(oneByOne.begin(), oneByOne.end(), entry,
                                         &SortedLanguageList::lessThan),
                        entry);
    QCOMPARE(oneByOne, sorted);
    QCOMPARE(SortedLanguageList::ordered(fileOrder), sorted);
}

void TestCatalogue::bigInput()
{
    QTemporaryDir dir;
    for (const char* name : {"Engli.DLL", "Germa.DLL", "Frenc.DLL"})
        writeFile(dir.filePath(name), "x");

    {
        QFile f(dir.filePath("LANG.DAT"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(line("English", "Engli.DLL"));
        // A long line, within the size a catalogue may have.
        const QByteArray filler(1 << 20, 'x');
        for (int i = 0; i < 3; ++i)
            f.write(filler);
        f.write("\r\n" + line("German", "Germa.DLL"));
    }
    FakeMessageBoxes messages;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(LanguageCatalogue::build(dir.path(), messages),
             (QStringList{"English             ", "German              "}));
    qInfo("one 3 MB line: %lld ms", static_cast<long long>(timer.elapsed()));

    constexpr int Lines = 100'000;
    {
        QFile f(dir.filePath("LANG.DAT"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray cycle = line("English", "Engli.DLL") + "\r\n" +
                                 line("Deutsch", "germa.dll  tail") + "\r\n" +
                                 line("Missing", "Missi.DLL") + "\r\n" + line("Short", "") + "\r\n";
        QByteArray block;
        for (int i = 0; i < 1000; ++i)
            block += cycle;
        for (int i = 0; i < Lines / 4000; ++i)
            f.write(block);
    }
    timer.restart();
    const QStringList entries = LanguageCatalogue::build(dir.path(), messages);
    const qint64 readMs = timer.elapsed();
    QCOMPARE(entries.size(), Lines / 2);
    QCOMPARE(entries.at(0), "English             ");
    QCOMPARE(entries.at(1), "Deutsch             ");
    timer.restart();
    const QStringList sorted = SortedLanguageList::ordered(entries);
    qInfo("%d lines: read %lld ms, sort %lld ms", Lines, static_cast<long long>(readMs),
          static_cast<long long>(timer.elapsed()));
    QCOMPARE(sorted.first(), "Deutsch             ");
    QCOMPARE(sorted.last(), "English             ");
}

QTEST_GUILESS_MAIN(TestCatalogue)
