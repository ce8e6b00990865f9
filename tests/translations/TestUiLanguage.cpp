// Which language the windows speak: picked from the desktop's languages as
// Qt reads them from the environment, English for English, C and the unknown.
#include "speech/ModuleLanguages.h"
#include "translations/UiLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

// The catalogue's shipped entries, padded as the catalogue pads them.
QStringList shippedEntries()
{
    QStringList entries;
    for (const char* name :
         {"Czech", "Dutch", "English", "Finnish", "French", "German", "Hungarian", "Italian",
          "Polish", "Portuguese", "Russian", "Spanish", "Swedish", "Turkish"})
        entries << QString::fromLatin1(name).leftJustified(20);
    return entries;
}

// Run as a child under a set environment: what the program would choose.
int reportChoice()
{
    const QStringList desktop = QLocale::system().uiLanguages();
    const QString tag = UiLanguage::choose(desktop);
    const int entry = ModuleLanguages::firstRunEntry(shippedEntries(), desktop);
    std::printf("%s|%s\n", qPrintable(UiLanguage::codeOf(tag)),
                qPrintable(shippedEntries().at(entry).trimmed()));
    return 0;
}

} // namespace

class TestUiLanguage : public QObject
{
    Q_OBJECT
private slots:
    void choosesFromTheDesktopsLanguages_data();
    void choosesFromTheDesktopsLanguages();
    void firstRunEntry_data();
    void firstRunEntry();
    void environmentReachesTheChoice_data();
    void environmentReachesTheChoice();
    void installsAndRemovesTheTranslation();
};

void TestUiLanguage::choosesFromTheDesktopsLanguages_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de-DE";
    QTest::newRow("Brazil keeps its region for Qt's own") << QStringList{"pt-BR"} << "pt-BR";
    QTest::newRow("locale name with encoding") << QStringList{"sv_SE.UTF-8"} << "sv_SE.UTF-8";
    QTest::newRow("English first wins over a later German") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("unknown first, French next") << QStringList{"xx", "fr-CA"} << "fr-CA";
    QTest::newRow("only unknown") << QStringList{"xx"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TestUiLanguage::choosesFromTheDesktopsLanguages()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    QCOMPARE(UiLanguage::choose(desktop), chosen);
}

void TestUiLanguage::firstRunEntry_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<int>("entry");
    const QStringList shipped = shippedEntries();
    QTest::newRow("de") << shipped << QStringList{"de"} << 5;
    QTest::newRow("fr") << shipped << QStringList{"fr-FR", "fr"} << 4;
    QTest::newRow("pt_BR") << shipped << QStringList{"pt-BR"} << 9;
    QTest::newRow("sv") << shipped << QStringList{"sv"} << 12;
    QTest::newRow("unknown gives English") << shipped << QStringList{"xx"} << 2;
    QTest::newRow("first known of several") << shipped << QStringList{"xx", "tr", "de"} << 13;
    // The shown name may be anything: the module's file decides.
    QTest::newRow("entry named in its own language")
        << QStringList{"Czech               ", "Deutsch             ", "Germany             "}
        << QStringList{"de"} << 2;
    QTest::newRow("no English: the first entry")
        << QStringList{"Czech               ", "Dutch               "} << QStringList{"xx"} << 0;
    QTest::newRow("empty list") << QStringList{} << QStringList{"de"} << 0;
}

void TestUiLanguage::firstRunEntry()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, desktop);
    QFETCH(int, entry);
    QCOMPARE(ModuleLanguages::firstRunEntry(entries, desktop), entry);
}

void TestUiLanguage::environmentReachesTheChoice_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("report");
    // No locale need be installed: Qt reads the names themselves.
    QTest::newRow("LANGUAGE=de") << QStringList{"LANG=C", "LANGUAGE=de"} << "de|German";
    QTest::newRow("LANGUAGE=fr") << QStringList{"LANGUAGE=fr"} << "fr|French";
    QTest::newRow("LANGUAGE=pt_BR") << QStringList{"LANGUAGE=pt_BR"} << "pt|Portuguese";
    QTest::newRow("LANGUAGE=sv") << QStringList{"LANGUAGE=sv"} << "sv|Swedish";
    QTest::newRow("LANGUAGE=xx") << QStringList{"LANGUAGE=xx"} << "|English";
    QTest::newRow("LANGUAGE list") << QStringList{"LANGUAGE=xx:ru:de"} << "ru|Russian";
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fi_FI.UTF-8"} << "fi|Finnish";
    QTest::newRow("LC_MESSAGES") << QStringList{"LC_MESSAGES=hu_HU.UTF-8"} << "hu|Hungarian";
    QTest::newRow("LANG") << QStringList{"LANG=es_ES.UTF-8"} << "es|Spanish";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "|English";
    QTest::newRow("LANG=en_US") << QStringList{"LANG=en_US.UTF-8"} << "|English";
}

void TestUiLanguage::environmentReachesTheChoice()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, report);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString& pair : environment)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--report-choice")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), report);
}

void TestUiLanguage::installsAndRemovesTheTranslation()
{
    const char* source = "Alarm setup (Ctrl+A)";
    UiLanguage language;
    for (const QString& code : UiLanguage::translated()) {
        language.install(code);
        QCOMPARE(language.code(), code);
        QVERIFY2(QCoreApplication::translate("TMainForm", source) != QLatin1String(source),
                 qPrintable(code));
    }
    // Installing another language replaces the one before; English removes it.
    language.install(QStringLiteral("de"));
    const QString german = QCoreApplication::translate("TMainForm", source);
    language.install(QStringLiteral("fr"));
    QVERIFY(QCoreApplication::translate("TMainForm", source) != german);
    language.install(QStringLiteral("en-US"));
    QCOMPARE(language.code(), QString());
    QCOMPARE(QCoreApplication::translate("TMainForm", source), QLatin1String(source));
    // Qt's own buttons follow (qt6-translations-l10n).
    language.install(QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--report-choice") == 0) {
        QCoreApplication app(argc, argv);
        return reportChoice();
    }
    QCoreApplication app(argc, argv);
    TestUiLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestUiLanguage.moc"
