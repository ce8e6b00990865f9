#include "platform/linux/DesktopHelpViewer.h"
#include "platform/linux/DlModuleLoader.h"
#include "platform/linux/SystemClock.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Stands for the desktop's handlers of the schemes it is registered for.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened << url.toString(); }

public:
    QStringList opened;
};

class TestPlatformLinux : public QObject
{
    Q_OBJECT
private slots:
    void longTimeHasNoZone_data();
    void longTimeHasNoZone();
    void zoneFieldsAreWordsOfTheirOwn_data();
    void zoneFieldsAreWordsOfTheirOwn();
    void loaderFindsModules_data();
    void loaderFindsModules();
    void loaderIgnoresTheWorkingDirectory();
    void loaderRefusesWhatIsNotALibrary();
    void manualStandsForTheHelpFile();
    void onlyWebAddressesOpen_data();
    void onlyWebAddressesOpen();
};

void TestPlatformLinux::longTimeHasNoZone_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates) << QTime(9, 5, 7)
                        << "9:05:07 AM";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QTime(21, 5, 7)
                            << "21:05:07";
}

void TestPlatformLinux::longTimeHasNoZone()
{
    QFETCH(QLocale, locale);
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(SystemClock::timeText(time, locale), text);
}

void TestPlatformLinux::zoneFieldsAreWordsOfTheirOwn_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("kept");
    QTest::newRow("at the end") << "HH:mm:ss t"
                                << "HH:mm:ss";
    QTest::newRow("long name") << "h:mm:ss AP tttt"
                               << "h:mm:ss AP";
    QTest::newRow("first") << "t HH:mm:ss"
                           << "HH:mm:ss";
    QTest::newRow("in the middle, after a tab") << "HH:mm\tt ss"
                                                << "HH:mm ss";
    QTest::newRow("inside a word") << "HH 'at' mm"
                                   << "HH 'at' mm";
    QTest::newRow("after punctuation") << "HH:mm:ss(t)"
                                       << "HH:mm:ss()";
    QTest::newRow("none") << "HH:mm:ss"
                          << "HH:mm:ss";
}

void TestPlatformLinux::zoneFieldsAreWordsOfTheirOwn()
{
    QFETCH(QString, format);
    QFETCH(QString, kept);
    QCOMPARE(SystemClock::withoutZone(format), kept);
}

void TestPlatformLinux::loaderFindsModules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact") << "Dummy.DLL" << true;
    QTest::newRow("other case") << "dUMMY.dll" << true;
    QTest::newRow("missing") << "Other.DLL" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("relative path") << "../modules/Dummy.DLL" << false;
    QTest::newRow("absolute path") << DUMMY_MODULE_DIR "/Dummy.DLL" << false;
    QTest::newRow("backslash") << "..\\Dummy.DLL" << false;
    QTest::newRow("NUL") << QString("Dummy.DLL") + QChar(0) + "x" << false;
    QTest::newRow("dot dot") << ".." << false;
}

void TestPlatformLinux::loaderFindsModules()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    DlModuleLoader loader({QStringLiteral(DUMMY_MODULE_DIR)});
    auto module = loader.load(name);
    QCOMPARE(module != nullptr, found);
    if (module) {
        auto answer = reinterpret_cast<int (*)()>(module->symbol("DummyAnswer"));
        QVERIFY(answer);
        QCOMPARE(answer(), 42);
        QVERIFY(!module->symbol("Speak"));
    }
}

// A library planted in the folder the program is started from is not
// loaded: only the program's own module folders are searched, and the
// working directory only when it is one of them.
void TestPlatformLinux::loaderIgnoresTheWorkingDirectory()
{
    QTemporaryDir cwd;
    QVERIFY(QFile::copy(DUMMY_MODULE_DIR "/Dummy.DLL", cwd.filePath("Local.DLL")));
    const QString before = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    DlModuleLoader loader({QStringLiteral(DUMMY_MODULE_DIR)});
    QCOMPARE(loader.resolve("Dummy.DLL"), QStringLiteral(DUMMY_MODULE_DIR "/Dummy.DLL"));
    QCOMPARE(loader.resolve("local.dll"), QString());
    QVERIFY(!loader.load("Local.DLL"));
    DlModuleLoader fromHere({QStringLiteral(DUMMY_MODULE_DIR), cwd.path()});
    QCOMPARE(fromHere.resolve("local.dll"), QDir(cwd.path()).absoluteFilePath("Local.DLL"));
    QDir::setCurrent(before);
}

void TestPlatformLinux::loaderRefusesWhatIsNotALibrary()
{
    QTemporaryDir dir;
    QFile junk(dir.filePath("Junk.DLL"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is no library");
    junk.close();
    QDir(dir.path()).mkdir("Folder.DLL");
    DlModuleLoader loader({dir.path()});
    QVERIFY(!loader.load("Junk.DLL"));
    QVERIFY(!loader.load("Folder.DLL"));
}

void TestPlatformLinux::manualStandsForTheHelpFile()
{
    QTemporaryDir empty, manual;
    QFile page(manual.filePath("index.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    DesktopHelpViewer viewer({empty.path(), manual.path()});
    QCOMPARE(viewer.contentsPage("Horvex.hlp"), QFileInfo(page).absoluteFilePath());
    QCOMPARE(viewer.contentsPage("HORVEX.HLP"), QFileInfo(page).absoluteFilePath());
    QVERIFY(viewer.contentsPage("../index.html").isEmpty());
    QVERIFY(DesktopHelpViewer({empty.path()}).contentsPage("Horvex.hlp").isEmpty());
    // The page in the windows' language where there is one, else English.
    QCOMPARE(DesktopHelpViewer({manual.path()}, "de").contentsPage("Horvex.hlp"),
             QFileInfo(page).absoluteFilePath());
    QFile german(manual.filePath("index.de.html"));
    QVERIFY(german.open(QIODevice::WriteOnly));
    german.close();
    QCOMPARE(DesktopHelpViewer({manual.path()}, "de").contentsPage("Horvex.hlp"),
             QFileInfo(german).absoluteFilePath());
    QCOMPARE(viewer.contentsPage("Horvex.hlp"), QFileInfo(page).absoluteFilePath());
}

void TestPlatformLinux::onlyWebAddressesOpen_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://polyhora.example.org/" << true;
    QTest::newRow("http") << "http://www.example.org/polyhora/" << true;
    QTest::newRow("local file") << "file:///usr/bin/xterm" << false;
    QTest::newRow("other scheme") << "mailto:someone@example.org" << false;
    QTest::newRow("not an address") << "http://exa mple.org/%zz" << false;
}

void TestPlatformLinux::onlyWebAddressesOpen()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    UrlRecorder desktop;
    const QStringList schemes{"http", "https", "file", "mailto"};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    DesktopHelpViewer({}).openAddress(address);
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(desktop.opened, opens ? QStringList{address} : QStringList{});
}

QTEST_GUILESS_MAIN(TestPlatformLinux)
#include "TestPlatformLinux.moc"
