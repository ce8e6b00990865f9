// Which language the windows speak: picked from the desktop's languages as
// Qt reads them from the environment, English for English, C and the unknown.
#include "modules/BuiltLanguages.h"
#include "speech/ModuleLanguages.h"
#include "translations/UiLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <utility>

namespace {

// The catalogue's shipped entries, padded as the catalogue pads them, in the
// language list's order.
QStringList shippedEntries()
{
    // Each name is filled with spaces to 20 characters: "German" gets 14 of them. A name longer
    // than 20 would stay whole, since leftJustified does not cut unless told to.
    QStringList entries;
    for (const BuiltLanguage& language : BuiltLanguages)
        entries << QString::fromLatin1(language.name).leftJustified(20);
    // Positions in the sorted list are what firstRunEntry() returns and shipped() looks up, so
    // both must work from this one order.
    entries.sort();
    return entries;
}

// The position of a shipped language in that list.
int shipped(const char* name)
{
    // The search needs the whole entry to match, spaces included, so the name is padded here as
    // well. A name that is not in the list gives -1.
    return int(shippedEntries().indexOf(QString::fromLatin1(name).leftJustified(20)));
}

// Run as a child under a set environment: what the program would choose.
int reportChoice()
{
    // This runs in the child, so the system locale is read from the variables that
    // environmentReachesTheChoice() set for it.
    const QStringList desktop = QLocale::system().uiLanguages();
    const QString tag = UiLanguage::choose(desktop);
    const int entry = ModuleLanguages::firstRunEntry(shippedEntries(), desktop);
    // One line, code and name with a bar between: LANGUAGE=de prints "de|German". For English
    // choose() gives an empty tag, codeOf() of that is empty too, and the line reads "|English".
    // The padding is trimmed off the name.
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
    void numbersTakeTheirLanguagesForm_data();
    void numbersTakeTheirLanguagesForm();
};

void TestUiLanguage::choosesFromTheDesktopsLanguages_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de-DE";
    QTest::newRow("Brazil keeps its region for Qt's own") << QStringList{"pt-BR"} << "pt-BR";
    // The tag comes back as it was given, encoding and all, though the match was made on "sv"
    // alone. install() can then still use the region for Qt's own file.
    QTest::newRow("locale name with encoding") << QStringList{"sv_SE.UTF-8"} << "sv_SE.UTF-8";
    // English ends the search with an empty result, so the German behind it is never looked at.
    QTest::newRow("English first wins over a later German") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("unknown first, French next") << QStringList{"xx", "fr-CA"} << "fr-CA";
    QTest::newRow("only unknown") << QStringList{"xx"} << "";
    // codeOf() gives an empty code for C and POSIX, which is neither English nor a carried
    // language. The loop passes on and runs out of tags.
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
    const QStringList all = shippedEntries();
    QTest::newRow("de") << all << QStringList{"de"} << shipped("German");
    QTest::newRow("fr") << all << QStringList{"fr-FR", "fr"} << shipped("French");
    QTest::newRow("pt_BR") << all << QStringList{"pt-BR"} << shipped("Portuguese");
    QTest::newRow("sv") << all << QStringList{"sv"} << shipped("Swedish");
    QTest::newRow("unknown gives English") << all << QStringList{"xx"} << shipped("English");
    QTest::newRow("first known of several")
        << all << QStringList{"xx", "tr", "de"} << shipped("Turkish");
    // The shown name may be anything: the module's file decides.
    QTest::newRow("entry named in its own language")
        << QStringList{"Czech               ", "Deutsch             ", "Germany             "}
        << QStringList{"de"} << 2;
    QTest::newRow("no English: the first entry")
        << QStringList{"Czech               ", "Dutch               "} << QStringList{"xx"} << 0;
    // Position 0 comes back even when there is nothing at it, so a caller has to check for an
    // empty list before using the result as an index.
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
    // LANGUAGE holds several names parted by colons, best first. "xx" is unknown and passed over,
    // "ru" is the first known one, and "de" is not reached.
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
    // The child keeps the rest of the parent's environment, which it may need to find its
    // libraries. The four language variables are taken out, so that the settings of the machine
    // running the test cannot change a row's result.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    // Split at the first equals sign: "LANG=de_DE.UTF-8" gives the name "LANG" and the value
    // "de_DE.UTF-8". Anything after a later equals sign stays in the value.
    for (const QString& pair : environment)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    QProcess child;
    child.setProcessEnvironment(env);
    // The child is this same test program; main() sees the argument and reports the choice instead
    // of running the tests. A separate process has the variables in place before Qt first reads
    // them.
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
        // translate() hands back the source text when no translation is found, so a different text
        // shows that the file was loaded and holds this entry. A failure prints the language code.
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
    // This text comes from Qt's own German file. Where that is not installed, the source "&Yes"
    // comes back and the test fails.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

void TestUiLanguage::numbersTakeTheirLanguagesForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* language, const char* context, const char* source, int n,
                        const char* shown) {
        // The source goes in as an argument, not as the format, so its "%n" stays as it is. The
        // shown texts are read as UTF-8 because some go beyond Latin-1.
        QTest::addRow("%s, %s, %d", language, source, n)
            << QString::fromLatin1(language) << QString::fromLatin1(context)
            << QString::fromLatin1(source) << n << QString::fromUtf8(shown);
    };
    const char* minutes = "min&utes";
    const char* seconds = "seconds";
    const char* every = "announce every %n minutes";
    // English keeps its one text for every number.
    for (int n : {0, 1, 2, 5}) {
        row("en", "TAlarmForm", minutes, n, "min&utes");
        row("en", "TAlarmForm", seconds, n, "seconds");
    }
    // translate() puts the number in for %n even when no translator is installed, so English needs
    // no file for this.
    row("en", "TextDisplay", every, 15, "announce every 15 minutes");
    // Three forms, chosen by the last digits: 1 and 21 alike, 11 to 14 apart.
    for (auto [n, shown] : {std::pair{0, "м&инут"},
                            {1, "м&инуту"},
                            {3, "м&инуты"},
                            {5, "м&инут"},
                            {11, "м&инут"},
                            {12, "м&инут"},
                            {21, "м&инуту"},
                            {22, "м&инуты"}})
        row("ru", "TAlarmForm", minutes, n, shown);
    // 31 ends in 1 and takes the form of 1; 14 ends in 4 but belongs to 11 to 14, so it does not
    // share the form of 4.
    for (auto [n, shown] :
         {std::pair{1, "секунда"}, {4, "секунды"}, {14, "секунд"}, {31, "секунда"}})
        row("ru", "TAlarmForm", seconds, n, shown);
    for (auto [n, shown] : {std::pair{21, "объявление времени каждые 21 минуту"},
                            {24, "объявление времени каждые 24 минуты"},
                            {25, "объявление времени каждые 25 минут"}})
        row("ru", "TextDisplay", every, n, shown);
    // Polish: only 1 itself takes the first form; 22 is few, 12 and 21 many.
    for (auto [n, shown] : {std::pair{1, "min&utę"},
                            {2, "min&uty"},
                            {5, "min&ut"},
                            {12, "min&ut"},
                            {21, "min&ut"},
                            {22, "min&uty"}})
        row("pl", "TAlarmForm", minutes, n, shown);
    for (auto [n, shown] : {std::pair{1, "sekunda"}, {13, "sekund"}, {23, "sekundy"}})
        row("pl", "TAlarmForm", seconds, n, shown);
    row("pl", "TextDisplay", every, 22, "komunikat co 22 minuty");
    // Czech: 1, 2 to 4, the rest; after "v intervalu" the minutes are genitive.
    for (auto [n, shown] : {std::pair{1, "min&uty"}, {2, "min&ut"}, {5, "min&ut"}})
        row("cs", "TAlarmForm", minutes, n, shown);
    // Czech looks at the whole number, not the last digit: 21 takes the form of the rest, where
    // Russian gives it the form of 1.
    for (auto [n, shown] : {std::pair{1, "sekunda"}, {3, "sekundy"}, {21, "sekund"}})
        row("cs", "TAlarmForm", seconds, n, shown);
    // Two forms; French counts 0 with 1.
    row("de", "TAlarmForm", minutes, 1, "Min&ute");
    row("de", "TAlarmForm", minutes, 2, "Min&uten");
    row("fr", "TAlarmForm", seconds, 0, "seconde");
    row("fr", "TAlarmForm", seconds, 1, "seconde");
    row("fr", "TAlarmForm", seconds, 2, "secondes");
    row("fi", "TAlarmForm", seconds, 1, "sekunti");
    row("fi", "TAlarmForm", seconds, 2, "sekuntia");
    row("sv", "TAlarmForm", minutes, 1, "min&uts intervall");
    row("sv", "TAlarmForm", minutes, 5, "min&uters intervall");
    row("sv", "TextDisplay", every, 15, "tidsutrop med 15 minuters intervall");
    // One form after any number.
    row("hu", "TAlarmForm", minutes, 1, "perce&nként");
    row("hu", "TAlarmForm", minutes, 5, "perce&nként");
    row("tr", "TAlarmForm", seconds, 5, "saniye");
}

void TestUiLanguage::numbersTakeTheirLanguagesForm()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, n);
    QFETCH(QString, shown);
    // The object lives for one row. Its destructor takes the translators out again, so the next
    // row starts from the source texts.
    UiLanguage ui;
    ui.install(language);
    // The null stands for no disambiguation. n chooses the plural form and also replaces %n where
    // the text has it.
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source), nullptr, n),
             shown);
}

int main(int argc, char** argv)
{
    // This check comes before qExec, which would take the argument for one of its own options.
    if (argc > 1 && qstrcmp(argv[1], "--report-choice") == 0) {
        QCoreApplication app(argc, argv);
        return reportChoice();
    }
    QCoreApplication app(argc, argv);
    TestUiLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestUiLanguage.moc"
