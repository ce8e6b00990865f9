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

std::atomic<int> dates{0};
void countingSpeakDate()
{
    ++dates;
}

// What SetRateVolume was given, and whether before the phrase.
std::atomic<int> givenRate{0};
std::atomic<int> givenVolume{0};
std::atomic<int> spokenBeforeVoice{-1};
void recordingRateVolume(int rate, int volume)
{
    givenRate = rate;
    givenVolume = volume;
    spokenBeforeVoice = spoken + dates;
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
        dates = 0;
        hold = false;
        givenRate = givenVolume = 0;
        spokenBeforeVoice = -1;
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

    // The date, at the stored rate and volume, handed to the module before
    // its phrase.
    void saysTheDateAtTheStoredVoice()
    {
        Catalogue cat;
        MemoryRegistry registry;
        registry.putString(Key, QStringLiteral("SpeechRate"), QStringLiteral("150"));
        registry.putString(Key, QStringLiteral("SpeechVolume"), QStringLiteral("60"));
        FakeModuleLoader modules;
        modules.add(QStringLiteral("Engli.DLL"), &countingSpeak);
        modules.addExport(QStringLiteral("Engli.DLL"), "SpeakDate",
                          reinterpret_cast<void*>(&countingSpeakDate));
        modules.addExport(QStringLiteral("Engli.DLL"), "SetRateVolume",
                          reinterpret_cast<void*>(&recordingRateVolume));
        SpeakOnce once(
            registry, modules, [] { return true; }, 2s);
        const SpeakOnce::Result r = once.run(cat.dir.path(), SpeakOnce::What::Date);
        QCOMPARE(r.exitStatus, 0);
        QCOMPARE(dates.load(), 1);
        QCOMPARE(spoken.load(), 0);
        QCOMPARE(givenRate.load(), 150);
        QCOMPARE(givenVolume.load(), 60);
        QCOMPARE(spokenBeforeVoice.load(), 0);
    }

    void refusesWithOnePlainLine_data()
    {
        QTest::addColumn<bool>("date");
        QTest::addColumn<QString>("selLang");
        QTest::addColumn<bool>("moduleThere");
        QTest::addColumn<bool>("soundServer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("dateExport"); // the module has SpeakDate
        QTest::newRow("no language selected")
            << false << "7" << true << true
            << "No language loaded: none is chosen in the clock's language list." << false;
        QTest::newRow("module missing") << false << "0" << false << true
                                        << "No language loaded: Could not load Engli.DLL." << false;
        QTest::newRow("no sound server")
            << false << "0" << true << false
            << "No sound server is running, so the time cannot be spoken." << false;
        QTest::newRow("date: a module with only Speak")
            << true << "0" << true << true << "This language module cannot say the date." << false;
        QTest::newRow("date: no sound server")
            << true << "0" << true << false
            << "No sound server is running, so the date cannot be spoken." << true;
    }

    void refusesWithOnePlainLine()
    {
        QFETCH(bool, date);
        QFETCH(QString, selLang);
        QFETCH(bool, moduleThere);
        QFETCH(bool, soundServer);
        QFETCH(QString, message);
        QFETCH(bool, dateExport);
        Catalogue cat;
        MemoryRegistry registry;
        registry.putString(Key, QStringLiteral("SelLang"), selLang);
        FakeModuleLoader modules;
        if (moduleThere)
            modules.add(QStringLiteral("Engli.DLL"), &countingSpeak);
        if (dateExport)
            modules.addExport(QStringLiteral("Engli.DLL"), "SpeakDate",
                              reinterpret_cast<void*>(&countingSpeakDate));
        SpeakOnce once(
            registry, modules, [soundServer] { return soundServer; }, 2s);
        const SpeakOnce::Result r =
            once.run(cat.dir.path(), date ? SpeakOnce::What::Date : SpeakOnce::What::Time);
        QCOMPARE(r.exitStatus, 1);
        QCOMPARE(r.message, message);
        QVERIFY(!r.message.contains(QLatin1Char('\n')));
        QCOMPARE(spoken.load(), 0);
        QCOMPARE(dates.load(), 0);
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
