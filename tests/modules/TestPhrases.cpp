#include "tests/modules/PhraseTables.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <climits>

namespace {

using PhraseFunction = SpokenTime (*)(int, int);

// Columns of every language table: the time, the sentence, and what the
// synthesiser gets when that differs from the sentence.
void addColumns()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("speech");
}

void row(const char* time, const char* text, const char* speech = nullptr)
{
    const QString hhmm = QString::fromLatin1(time);
    QTest::newRow(time) << hhmm.left(2).toInt() << hhmm.mid(3, 2).toInt() << QString::fromUtf8(text)
                        << QString::fromUtf8(speech ? speech : text);
}

void check(PhraseFunction phrase, const char* voice)
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    checkRow(phrase(hour, minute), voice);
}

} // namespace

class TestPhrases final : public QObject
{
    Q_OBJECT

private slots:
    void english_data();
    void english() { check(&englishTime, "en"); }
    void german_data();
    void german() { check(&germanTime, "de"); }
    void french_data();
    void french() { check(&frenchTime, "fr"); }
    void spanish_data();
    void spanish() { check(&spanishTime, "es"); }
    void italian_data();
    void italian() { check(&italianTime, "it"); }
    void dutch_data();
    void dutch() { check(&dutchTime, "nl"); }
    void portuguese_data();
    void portuguese() { check(&portugueseTime, "pt"); }
    void polish_data();
    void polish() { check(&polishTime, "pl"); }
    void czech_data();
    void czech() { check(&czechTime, "cs"); }
    void russian_data();
    void russian() { check(&russianTime, "ru"); }
    void swedish_data();
    void swedish() { check(&swedishTime, "sv"); }
    void finnish_data();
    void finnish() { check(&finnishTime, "fi"); }
    void hungarian_data();
    void hungarian() { check(&hungarianTime, "hu"); }
    void turkish_data();
    void turkish() { check(&turkishTime, "tr"); }

    void everyMinuteOfTheDay_data();
    void everyMinuteOfTheDay();
    void noPhraseOffTheClock_data() { everyMinuteOfTheDay_data(); }
    void noPhraseOffTheClock();
    void frenchMinuteOneWithoutLiaison();
};

void TestPhrases::english_data()
{
    addColumns();
    row("00:00", "It's midnight.");
    row("00:01", "It's twelve oh one a.m.");
    row("00:10", "It's twelve ten a.m.");
    row("01:00", "It's one a.m.");
    row("01:05", "It's one oh five a.m.");
    row("02:30", "It's two thirty a.m.");
    row("07:15", "It's seven fifteen a.m.");
    row("11:45", "It's eleven forty-five a.m.");
    row("12:00", "It's twelve noon.");
    row("12:01", "It's twelve oh one p.m.");
    row("12:30", "It's twelve thirty p.m.");
    row("13:00", "It's one p.m.");
    row("13:07", "It's one oh seven p.m.");
    row("15:21", "It's three twenty-one p.m.");
    row("20:22", "It's eight twenty-two p.m.");
    row("21:40", "It's nine forty p.m.");
    row("23:59", "It's eleven fifty-nine p.m.");
}

void TestPhrases::german_data()
{
    addColumns();
    row("00:00", "Es ist null Uhr.", "Es ist 0 Uhr.");
    row("00:01", "Es ist null Uhr eins.", "Es ist 0 Uhr 1.");
    row("01:00", "Es ist ein Uhr.");
    row("01:01", "Es ist ein Uhr eins.", "Es ist ein Uhr 1.");
    row("01:05", "Es ist ein Uhr fünf.", "Es ist ein Uhr 5.");
    row("02:30", "Es ist zwei Uhr dreißig.", "Es ist 2 Uhr 30.");
    row("07:15", "Es ist sieben Uhr fünfzehn.", "Es ist 7 Uhr 15.");
    row("11:45", "Es ist elf Uhr fünfundvierzig.", "Es ist 11 Uhr 45.");
    row("12:00", "Es ist zwölf Uhr.", "Es ist 12 Uhr.");
    row("12:01", "Es ist zwölf Uhr eins.", "Es ist 12 Uhr 1.");
    row("13:07", "Es ist dreizehn Uhr sieben.", "Es ist 13 Uhr 7.");
    row("15:21", "Es ist fünfzehn Uhr einundzwanzig.", "Es ist 15 Uhr 21.");
    row("16:37", "Es ist sechzehn Uhr siebenunddreißig.", "Es ist 16 Uhr 37.");
    row("20:22", "Es ist zwanzig Uhr zweiundzwanzig.", "Es ist 20 Uhr 22.");
    row("21:40", "Es ist einundzwanzig Uhr vierzig.", "Es ist 21 Uhr 40.");
    row("23:59", "Es ist dreiundzwanzig Uhr neunundfünfzig.", "Es ist 23 Uhr 59.");
}

void TestPhrases::french_data()
{
    addColumns();
    row("00:00", "Il est minuit.");
    row("00:01", "Il est zéro heure une.");
    row("01:00", "Il est une heure.");
    row("01:05", "Il est une heure cinq.");
    // No [z] between "heures" and "une": the synthesiser gets the singular.
    row("02:01", "Il est deux heures une.", "Il est deux heure une.");
    row("02:02", "Il est deux heures deux.");
    row("02:30", "Il est deux heures trente.");
    row("07:15", "Il est sept heures quinze.");
    row("11:45", "Il est onze heures quarante-cinq.");
    row("12:00", "Il est midi.");
    row("12:01", "Il est douze heures une.", "Il est douze heure une.");
    row("13:07", "Il est treize heures sept.");
    row("15:21", "Il est quinze heures vingt et une.");
    row("17:18", "Il est dix-sept heures dix-huit.");
    row("20:00", "Il est vingt heures.", "Il est 20 heures.");
    row("20:01", "Il est vingt heures une.", "Il est 20 heure une.");
    row("20:22", "Il est vingt heures vingt-deux.", "Il est 20 heures vingt-deux.");
    row("21:40", "Il est vingt et une heures quarante.");
    row("21:51", "Il est vingt et une heures cinquante et une.");
    row("23:01", "Il est vingt-trois heures une.", "Il est vingt-trois heure une.");
    row("23:59", "Il est vingt-trois heures cinquante-neuf.");
}

void TestPhrases::spanish_data()
{
    addColumns();
    row("00:00", "Son las cero en punto.");
    row("00:01", "Son las cero horas y un minuto.");
    row("01:00", "Es la una en punto.");
    row("01:01", "Es la una y un minuto.");
    row("01:05", "Es la una y cinco minutos.");
    row("02:00", "Son las dos en punto.");
    row("02:30", "Son las dos horas y treinta minutos.");
    row("02:31", "Son las dos horas y treinta y un minutos.");
    row("07:15", "Son las siete horas y quince minutos.");
    row("11:45", "Son las once horas y cuarenta y cinco minutos.");
    row("12:00", "Son las doce en punto.");
    row("12:01", "Son las doce horas y un minuto.");
    row("13:07", "Son las trece horas y siete minutos.");
    row("15:21", "Son las quince horas y veintiún minutos.");
    row("16:26", "Son las dieciséis horas y veintiséis minutos.");
    row("20:22", "Son las veinte horas y veintidós minutos.");
    row("21:40", "Son las veintiuna horas y cuarenta minutos.");
    row("21:21", "Son las veintiuna horas y veintiún minutos.");
    row("23:59", "Son las veintitrés horas y cincuenta y nueve minutos.");
}

void TestPhrases::italian_data()
{
    addColumns();
    row("00:00", "È mezzanotte.");
    row("00:01", "È mezzanotte e un minuto.");
    row("00:05", "È mezzanotte e cinque.", "È mezzanotte e 5.");
    row("01:00", "È l'una.");
    row("01:05", "È l'una e cinque.", "È l'una e 5.");
    row("02:30", "Sono le due e trenta.", "Sono le 2 e 30.");
    row("07:15", "Sono le sette e quindici.", "Sono le 7 e 15.");
    row("11:45", "Sono le undici e quarantacinque.", "Sono le 11 e 45.");
    row("11:59", "Sono le undici e cinquantanove.", "Sono le 11 e 59.");
    row("12:00", "È mezzogiorno.");
    row("12:01", "È mezzogiorno e un minuto.");
    row("12:05", "È mezzogiorno e cinque.", "È mezzogiorno e 5.");
    row("13:07", "Sono le tredici e sette.", "Sono le 13 e 7.");
    row("15:21", "Sono le quindici e ventuno.", "Sono le 15 e 21.");
    row("20:22", "Sono le venti e ventidue.", "Sono le 20 e 22.");
    row("21:28", "Sono le ventuno e ventotto.", "Sono le 21 e 28.");
    row("21:40", "Sono le ventuno e quaranta.", "Sono le 21 e 40.");
    row("23:33", "Sono le ventitré e trentatré.", "Sono le 23 e 33.");
    row("23:59", "Sono le ventitré e cinquantanove.", "Sono le 23 e 59.");
}

void TestPhrases::dutch_data()
{
    addColumns();
    row("00:00", "Het is nul uur.");
    row("00:01", "Het is nul uur één.");
    row("01:00", "Het is één uur.");
    row("01:05", "Het is één uur vijf.");
    row("02:30", "Het is twee uur dertig.");
    row("07:15", "Het is zeven uur vijftien.");
    row("11:45", "Het is elf uur vijfenveertig.");
    row("12:00", "Het is twaalf uur.");
    row("12:01", "Het is twaalf uur één.");
    row("13:07", "Het is dertien uur zeven.");
    row("15:21", "Het is vijftien uur eenentwintig.");
    row("20:22", "Het is twintig uur tweeëntwintig.");
    row("21:40", "Het is eenentwintig uur veertig.");
    row("23:33", "Het is drieëntwintig uur drieëndertig.");
    row("23:59", "Het is drieëntwintig uur negenenvijftig.");
}

void TestPhrases::portuguese_data()
{
    addColumns();
    row("00:00", "É meia-noite.");
    row("00:01", "É meia-noite e um minuto.");
    row("01:00", "É uma hora.");
    row("01:05", "É uma hora e cinco minutos.");
    row("02:02", "São duas horas e dois minutos.");
    row("02:30", "São duas horas e trinta minutos.");
    row("07:15", "São sete horas e quinze minutos.");
    row("11:45", "São onze horas e quarenta e cinco minutos.");
    row("11:59", "São onze horas e cinquenta e nove minutos.");
    row("12:00", "É meio-dia.");
    row("12:01", "É meio-dia e um minuto.");
    row("12:30", "É meio-dia e trinta minutos.");
    row("13:07", "São treze horas e sete minutos.");
    row("15:21", "São quinze horas e vinte e um minutos.");
    row("16:17", "São dezasseis horas e dezassete minutos.");
    row("20:22", "São vinte horas e vinte e dois minutos.");
    row("21:40", "São vinte e uma horas e quarenta minutos.");
    row("22:02", "São vinte e duas horas e dois minutos.");
    row("23:59", "São vinte e três horas e cinquenta e nove minutos.");
}

void TestPhrases::polish_data()
{
    addColumns();
    row("00:00", "Jest godzina zero.");
    row("00:01", "Jest godzina zero jeden.");
    row("01:00", "Jest godzina pierwsza.");
    row("01:05", "Jest godzina pierwsza pięć.");
    row("02:02", "Jest godzina druga dwie.");
    row("02:30", "Jest godzina druga trzydzieści.");
    row("07:15", "Jest godzina siódma piętnaście.");
    row("11:45", "Jest godzina jedenasta czterdzieści pięć.");
    row("12:00", "Jest godzina dwunasta.");
    row("12:01", "Jest godzina dwunasta jeden.");
    row("13:07", "Jest godzina trzynasta siedem.");
    row("15:21", "Jest godzina piętnasta dwadzieścia jeden.");
    row("18:51", "Jest godzina osiemnasta pięćdziesiąt jeden.");
    row("20:22", "Jest godzina dwudziesta dwadzieścia dwie.");
    row("21:40", "Jest godzina dwudziesta pierwsza czterdzieści.");
    row("22:32", "Jest godzina dwudziesta druga trzydzieści dwie.");
    row("23:59", "Jest godzina dwudziesta trzecia pięćdziesiąt dziewięć.");
}

void TestPhrases::czech_data()
{
    addColumns();
    row("00:00", "Je nula hodin.");
    row("00:01", "Je nula hodin a jedna minuta.");
    row("01:00", "Je jedna hodina.");
    row("01:05", "Je jedna hodina a pět minut.");
    row("02:02", "Jsou dvě hodiny a dvě minuty.");
    row("02:30", "Jsou dvě hodiny a třicet minut.");
    row("04:04", "Jsou čtyři hodiny a čtyři minuty.");
    row("07:15", "Je sedm hodin a patnáct minut.");
    row("11:45", "Je jedenáct hodin a čtyřicet pět minut.");
    row("12:00", "Je dvanáct hodin.");
    row("12:01", "Je dvanáct hodin a jedna minuta.");
    row("13:07", "Je třináct hodin a sedm minut.");
    row("15:21", "Je patnáct hodin a dvacet jedna minut.");
    row("20:22", "Je dvacet hodin a dvacet dva minut.");
    row("21:40", "Je dvacet jedna hodin a čtyřicet minut.");
    row("22:52", "Je dvacet dva hodin a padesát dva minut.");
    row("23:59", "Je dvacet tři hodin a padesát devět minut.");
}

void TestPhrases::russian_data()
{
    addColumns();
    row("00:00", "Сейчас ноль часов ровно.");
    row("00:01", "Сейчас ноль часов одна минута.");
    row("01:00", "Сейчас один час ровно.");
    row("01:05", "Сейчас один час пять минут.");
    row("02:02", "Сейчас два часа две минуты.");
    row("02:30", "Сейчас два часа тридцать минут.");
    row("07:15", "Сейчас семь часов пятнадцать минут.");
    row("11:11", "Сейчас одиннадцать часов одиннадцать минут.");
    row("11:45", "Сейчас одиннадцать часов сорок пять минут.");
    row("12:00", "Сейчас двенадцать часов ровно.");
    row("12:01", "Сейчас двенадцать часов одна минута.");
    row("13:07", "Сейчас тринадцать часов семь минут.");
    row("14:44", "Сейчас четырнадцать часов сорок четыре минуты.");
    row("15:21", "Сейчас пятнадцать часов двадцать одна минута.");
    row("20:22", "Сейчас двадцать часов двадцать две минуты.");
    row("21:40", "Сейчас двадцать один час сорок минут.");
    row("22:51", "Сейчас двадцать два часа пятьдесят одна минута.");
    row("23:59", "Сейчас двадцать три часа пятьдесят девять минут.");
}

void TestPhrases::swedish_data()
{
    addColumns();
    row("00:00", "Klockan är noll noll.");
    row("00:01", "Klockan är noll noll ett.", "Klockan är 0:01.");
    row("01:00", "Klockan är ett.", "Klockan är 1.");
    row("01:05", "Klockan är ett noll fem.", "Klockan är 1:05.");
    row("02:30", "Klockan är två trettio.", "Klockan är 2:30.");
    row("07:15", "Klockan är sju femton.", "Klockan är 7:15.");
    row("11:45", "Klockan är elva fyrtiofem.", "Klockan är 11:45.");
    row("12:00", "Klockan är tolv.", "Klockan är 12.");
    row("12:01", "Klockan är tolv noll ett.", "Klockan är 12:01.");
    row("13:07", "Klockan är tretton noll sju.", "Klockan är 13:07.");
    row("15:21", "Klockan är femton tjugoett.", "Klockan är 15:21.");
    row("20:22", "Klockan är tjugo tjugotvå.", "Klockan är 20:22.");
    row("21:40", "Klockan är tjugoett fyrtio.", "Klockan är 21:40.");
    row("23:59", "Klockan är tjugotre femtionio.", "Klockan är 23:59.");
}

void TestPhrases::finnish_data()
{
    addColumns();
    row("00:00", "Kello on nolla nolla.");
    row("00:01", "Kello on nolla nolla yksi.");
    row("01:00", "Kello on yksi.");
    row("01:05", "Kello on yksi nolla viisi.");
    row("02:30", "Kello on kaksi kolmekymmentä.");
    row("07:15", "Kello on seitsemän viisitoista.");
    row("11:45", "Kello on yksitoista neljäkymmentäviisi.");
    row("12:00", "Kello on kaksitoista.");
    row("12:01", "Kello on kaksitoista nolla yksi.");
    row("13:07", "Kello on kolmetoista nolla seitsemän.");
    row("15:21", "Kello on viisitoista kaksikymmentäyksi.");
    row("20:22", "Kello on kaksikymmentä kaksikymmentäkaksi.");
    row("21:40", "Kello on kaksikymmentäyksi neljäkymmentä.");
    row("23:59", "Kello on kaksikymmentäkolme viisikymmentäyhdeksän.");
}

void TestPhrases::hungarian_data()
{
    addColumns();
    row("00:00", "Nulla óra van.");
    row("00:01", "Nulla óra egy perc van.");
    row("01:00", "Egy óra van.");
    row("01:05", "Egy óra öt perc van.");
    row("02:00", "Két óra van.");
    row("02:30", "Két óra harminc perc van.");
    row("05:32", "Öt óra harminckét perc van.");
    row("07:15", "Hét óra tizenöt perc van.");
    row("11:45", "Tizenegy óra negyvenöt perc van.");
    row("12:00", "Tizenkét óra van.");
    row("12:01", "Tizenkét óra egy perc van.");
    row("13:07", "Tizenhárom óra hét perc van.");
    row("15:21", "Tizenöt óra huszonegy perc van.");
    row("20:22", "Húsz óra huszonkét perc van.");
    row("21:40", "Huszonegy óra negyven perc van.");
    row("23:59", "Huszonhárom óra ötvenkilenc perc van.");
}

void TestPhrases::turkish_data()
{
    addColumns();
    row("00:00", "Saat sıfır sıfır.");
    row("00:01", "Saat sıfır sıfır bir.", "Saat 0:01.");
    row("01:00", "Saat bir.", "Saat 1.");
    row("01:05", "Saat bir sıfır beş.", "Saat 1:05.");
    row("02:30", "Saat iki otuz.", "Saat 2:30.");
    row("07:15", "Saat yedi on beş.", "Saat 7:15.");
    row("11:45", "Saat on bir kırk beş.", "Saat 11:45.");
    row("12:00", "Saat on iki.", "Saat 12.");
    row("12:01", "Saat on iki sıfır bir.", "Saat 12:01.");
    row("13:07", "Saat on üç sıfır yedi.", "Saat 13:07.");
    row("15:21", "Saat on beş yirmi bir.", "Saat 15:21.");
    row("20:22", "Saat yirmi yirmi iki.", "Saat 20:22.");
    row("21:40", "Saat yirmi bir kırk.", "Saat 21:40.");
    row("23:59", "Saat yirmi üç elli dokuz.", "Saat 23:59.");
}

void TestPhrases::everyMinuteOfTheDay_data()
{
    addLanguageRows();
}

// Every minute has its own well-formed sentence, written in words only.
void TestPhrases::everyMinuteOfTheDay()
{
    QFETCH(int, language);
    const auto f = AllLanguages[language].time;
    const std::string voice = f(0, 0).voice;
    QSet<QString> seen;
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            checkSentence(f(hour, minute), voice, QStringLiteral("%1:%2").arg(hour).arg(minute),
                          seen);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// Values no clock shows give no phrase, instead of words read from beyond
// the ends of the tables.
void TestPhrases::noPhraseOffTheClock()
{
    QFETCH(int, language);
    const auto f = AllLanguages[language].time;
    const int times[][2] = {{24, 0},  {0, 60},  {-1, 0},      {0, -1},     {23, 60},
                            {24, 59}, {99, 99}, {INT_MIN, 0}, {0, INT_MAX}};
    for (const auto& [hour, minute] : times) {
        const SpokenTime spoken = f(hour, minute);
        const QString where = QStringLiteral("%1:%2").arg(hour).arg(minute);
        checkNoPhrase(spoken, where);
    }
}

// What the synthesiser really says at minute 1 of every hour: its phonemes
// for "heures" end in [z] before a vowel, which nobody says there.
void TestPhrases::frenchMinuteOneWithoutLiaison()
{
    const QString espeak = QStandardPaths::findExecutable("espeak-ng");
    if (espeak.isEmpty())
        QSKIP("espeak-ng is not installed");
    QByteArray input;
    for (int hour = 0; hour < 24; ++hour)
        input += QByteArray::fromStdString(frenchTime(hour, 1).speech) + "\n";
    QProcess process;
    process.start(espeak, {"-v", "fr", "-q", "-x"});
    QVERIFY(process.waitForStarted());
    process.write(input);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 24);
    for (int hour = 0; hour < 24; ++hour) {
        // "heure(s)" is 'Wr, and the minute "une" follows as 'yn.
        QVERIFY2(lines[hour].contains(QLatin1String("'Wr 'yn")),
                 qPrintable(QStringLiteral("%1:01 %2").arg(hour).arg(lines[hour])));
    }
}

QTEST_APPLESS_MAIN(TestPhrases)
#include "TestPhrases.moc"
