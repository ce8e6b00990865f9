#include "tests/speech/TestModuleHost.h"

#include "speech/LanguageModuleHost.h"
#include "tests/doubles/FakeMessageBoxes.h"
#include "tests/doubles/FakeModuleLoader.h"

#include <QTest>

namespace {
void speakA() {}
void speakB() {}
} // namespace

void TestModuleHost::load_data()
{
    QTest::addColumn<QString>("selLangName");
    QTest::addColumn<bool>("hasExport"); // the module exists; with or without Speak
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");

    QTest::newRow("loads") << "English             " << true << "Engli.DLL"
                           << "Engli.DLL" << QString();
    QTest::newRow("missing module") << "English             " << true << ""
                                    << "Engli.DLL"
                                    << "Could not load Engli.DLL";
    QTest::newRow("no Speak export") << "English             " << false << "Engli.DLL"
                                     << "Engli.DLL"
                                     << "Error in Engli.DLL";
    QTest::newRow("blanks count") << "Ab   cdef" << true << "Ab   .DLL"
                                  << "Ab   .DLL" << QString();
    QTest::newRow("short name") << "En" << true << "En.DLL"
                                << "En.DLL" << QString();
    QTest::newRow("no language") << "NoLanguage" << true << ""
                                 << "NoLan.DLL"
                                 << "Could not load NoLan.DLL";
    QTest::newRow("empty selection") << "" << true << ""
                                     << ".DLL"
                                     << "Could not load .DLL";
}

void TestModuleHost::load()
{
    QFETCH(QString, selLangName);
    QFETCH(bool, hasExport);
    QFETCH(QString, installed);
    QFETCH(QString, fileName);
    QFETCH(QString, message);

    FakeModuleLoader loader;
    if (!installed.isEmpty())
        loader.add(installed, hasExport ? &speakA : nullptr);
    FakeMessageBoxes messages;
    LanguageModuleHost host(loader, messages);
    host.load(selLangName);

    QCOMPARE(loader.loads, QStringList{fileName});
    QCOMPARE(messages.errors, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(host.hasModule(), !installed.isEmpty());
    QVERIFY(host.speakProc() == (!installed.isEmpty() && hasExport ? &speakA : nullptr));
}

void TestModuleHost::switchUnloadsFirst()
{
    FakeModuleLoader loader;
    loader.add("Engli.DLL", &speakA);
    loader.add("Germa.DLL", &speakB);
    FakeMessageBoxes messages;
    {
        LanguageModuleHost host(loader, messages);
        host.load("English             ");
        host.switchTo("German              ");
        QCOMPARE(loader.loads, (QStringList{"Engli.DLL", "Germa.DLL"}));
        QCOMPARE(loader.unloads, QStringList{"Engli.DLL"});
        QCOMPARE(loader.loaded, 1);
        QVERIFY(host.speakProc() == &speakB);

        host.switchTo("Klingon             ");
        QCOMPARE(messages.errors, QStringList{"Could not load Kling.DLL"});
        QCOMPARE(loader.loaded, 0);
        QVERIFY(!host.speakProc());

        host.load("English             ");
        host.unload();
        QCOMPARE(loader.loaded, 0);
        QVERIFY(!host.hasModule());
        QVERIFY(!host.speakProc());
    }
    QCOMPARE(loader.unloads, (QStringList{"Engli.DLL", "Germa.DLL", "Engli.DLL"}));
}

QTEST_GUILESS_MAIN(TestModuleHost)
