#include "app/SpeakOnce.h"
#include "tests/doubles/FakeModuleLoader.h"
#include "tests/doubles/MemoryRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

const QString Key = QStringLiteral("\\Software\\Quellmark\\Horavox");

std::atomic<int> spoken{0};
std::atomic<bool> hold{false};

void countingSpeak()
{
    ++spoken;
}

void hangingSpeak()
{
    ++spoken;
    while (hold)
        std::this_thread::sleep_for(5ms);
}

// Two languages that sort as "English", "German": SelLang 0 and 1.
struct Catalogue
{
    QTemporaryDir dir;
    Catalogue()
    {
        QFile f(dir.filePath(QStringLiteral("LANG.DAT")));
        f.open(QIODevice::WriteOnly);
        f.write("German              GERMA.CHK\r\nEnglish             ENGLI.CHK\r\n");
        f.close();
        for (const char* name : {"GERMA.CHK", "ENGLI.CHK"}) {
            QFile check(dir.filePath(QString::fromLatin1(name)));
            check.open(QIODevice::WriteOnly);
        }
    }
};

} // namespace

class TestSpeakOnce : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        spoken = 0;
        hold = false;
    }

    void speaksTheStoredLanguageOnceAndStoresNothing()
    {
        Catalogue cat;
        MemoryRegistry registry;
        registry.putString(Key, QStringLiteral("SelLang"), QStringLiteral("1"));
        registry.writes.clear();
        FakeModuleLoader modules;
        modules.add(QStringLiteral("Engli.DLL"), &countingSpeak);
        modules.add(QStringLiteral("Germa.DLL"), &countingSpeak);
        SpeakOnce once(
            registry, modules, [] { return true; }, 2s);
        const SpeakOnce::Result r = once.run(cat.dir.path());
        QCOMPARE(r.exitStatus, 0);
        QVERIFY(r.message.isEmpty());
        QCOMPARE(spoken.load(), 1);
        QCOMPARE(modules.loads, QStringList{"Germa.DLL"});
        QCOMPARE(modules.loaded, 0);
        QCOMPARE(registry.writes, QStringList{});
    }

    void refusesWithOnePlainLine_data()
    {
        QTest::addColumn<QString>("selLang");
        QTest::addColumn<bool>("moduleThere");
        QTest::addColumn<bool>("soundServer");
        QTest::addColumn<QString>("message");
        QTest::newRow("no language selected")
            << "7" << true << true
            << "No language loaded: none is chosen in the clock's language list.";
        QTest::newRow("module missing")
            << "0" << false << true << "No language loaded: Could not load Engli.DLL.";
        QTest::newRow("no sound server")
            << "0" << true << false << "No sound server is running, so the time cannot be spoken.";
    }

    void refusesWithOnePlainLine()
    {
        QFETCH(QString, selLang);
        QFETCH(bool, moduleThere);
        QFETCH(bool, soundServer);
        QFETCH(QString, message);
        Catalogue cat;
        MemoryRegistry registry;
        registry.putString(Key, QStringLiteral("SelLang"), selLang);
        FakeModuleLoader modules;
        if (moduleThere)
            modules.add(QStringLiteral("Engli.DLL"), &countingSpeak);
        SpeakOnce once(
            registry, modules, [soundServer] { return soundServer; }, 2s);
        const SpeakOnce::Result r = once.run(cat.dir.path());
        QCOMPARE(r.exitStatus, 1);
        QCOMPARE(r.message, message);
        QVERIFY(!r.message.contains(QLatin1Char('\n')));
        QCOMPARE(spoken.load(), 0);
    }

    void aModuleThatHangsIsLeftAtTheLimit()
    {
        Catalogue cat;
        MemoryRegistry registry;
        FakeModuleLoader modules;
        modules.add(QStringLiteral("Engli.DLL"), &hangingSpeak);
        hold = true;
        SpeakOnce once(
            registry, modules, [] { return true; }, 100ms);
        const auto started = std::chrono::steady_clock::now();
        const SpeakOnce::Result r = once.run(cat.dir.path());
        QCOMPARE(r.exitStatus, 1);
        QVERIFY(r.abandoned);
        QCOMPARE(r.message, QStringLiteral("Speaking did not finish in time."));
        // Still loaded: unloading it under the running call would crash.
        QCOMPARE(modules.loaded, 1);
        QVERIFY(std::chrono::steady_clock::now() - started < 5s);
        hold = false;
    }
};

QTEST_GUILESS_MAIN(TestSpeakOnce)
#include "TestSpeakOnce.moc"
