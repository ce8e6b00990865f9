// The date each language module says, over a table of dates: the first of
// a month, the second, the 21st, the 31st, every weekday and month, and the
// days where a language's grammar changes the words.
#include "tests/modules/PhraseTables.h"

#include <QDate>
#include <QTest>

#include <climits>

namespace {

using DateFunction = SpokenTime (*)(int weekday, int day, int month);

void addColumns()
{
    QTest::addColumn<int>("weekday");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("speech");
}

// A row for a real date, given as yyyy-MM-dd; its weekday comes from the
// calendar, so that a table cannot pair a date with the wrong day.
void row(const char* isoDate, const char* text, const char* speech = nullptr)
{
    const QDate date = QDate::fromString(QString::fromLatin1(isoDate), Qt::ISODate);
    QTest::newRow(isoDate) << date.dayOfWeek() % 7 << date.day() << date.month()
                           << QString::fromUtf8(text) << QString::fromUtf8(speech ? speech : text);
}

void check(DateFunction phrase, const char* voice)
{
    QFETCH(int, weekday);
    QFETCH(int, day);
    QFETCH(int, month);
    checkRow(phrase(weekday, day, month), voice);
}

} // namespace

class TestDatePhrases final : public QObject
{
    Q_OBJECT

private slots:
    void english_data();
    void english() { check(&englishDate, "en"); }
    void german_data();
    void german() { check(&germanDate, "de"); }
    void french_data();
    void french() { check(&frenchDate, "fr"); }
    void spanish_data();
    void spanish() { check(&spanishDate, "es"); }
    void italian_data();
    void italian() { check(&italianDate, "it"); }
    void dutch_data();
    void dutch() { check(&dutchDate, "nl"); }
    void portuguese_data();
    void portuguese() { check(&portugueseDate, "pt"); }
    void polish_data();
    void polish() { check(&polishDate, "pl"); }
    void czech_data();
    void czech() { check(&czechDate, "cs"); }
    void russian_data();
    void russian() { check(&russianDate, "ru"); }
    void swedish_data();
    void swedish() { check(&swedishDate, "sv"); }
    void finnish_data();
    void finnish() { check(&finnishDate, "fi"); }
    void hungarian_data();
    void hungarian() { check(&hungarianDate, "hu"); }
    void turkish_data();
    void turkish() { check(&turkishDate, "tr"); }

    void everyDayOfTheYear_data();
    void everyDayOfTheYear();
    void noPhraseOffTheCalendar_data() { everyDayOfTheYear_data(); }
    void noPhraseOffTheCalendar();
};

void TestDatePhrases::english_data()
{
    addColumns();
    row("2026-01-01", "Today is Thursday, the first of January.");
    row("2026-02-02", "Today is Monday, the second of February.");
    row("2026-03-03", "Today is Tuesday, the third of March.");
    row("2026-04-07", "Today is Tuesday, the seventh of April.");
    row("2026-05-08", "Today is Friday, the eighth of May.");
    row("2026-06-11", "Today is Thursday, the eleventh of June.");
    row("2026-07-12", "Today is Sunday, the twelfth of July.");
    row("2026-08-13", "Today is Thursday, the thirteenth of August.");
    row("2026-09-14", "Today is Monday, the fourteenth of September.");
    row("2026-10-20", "Today is Tuesday, the twentieth of October.");
    row("2026-11-21", "Today is Saturday, the twenty-first of November.");
    row("2026-12-22", "Today is Tuesday, the twenty-second of December.");
    row("2026-12-30", "Today is Wednesday, the thirtieth of December.");
    row("2026-12-31", "Today is Thursday, the thirty-first of December.");
    row("2028-02-29", "Today is Tuesday, the twenty-ninth of February.");
}

void TestDatePhrases::german_data()
{
    addColumns();
    row("2026-01-01", "Heute ist Donnerstag, der erste Januar.");
    row("2026-02-02", "Heute ist Montag, der zweite Februar.");
    row("2026-03-03", "Heute ist Dienstag, der dritte März.");
    row("2026-04-07", "Heute ist Dienstag, der siebte April.");
    row("2026-05-08", "Heute ist Freitag, der achte Mai.");
    row("2026-06-11", "Heute ist Donnerstag, der elfte Juni.");
    row("2026-07-12", "Heute ist Sonntag, der zwölfte Juli.");
    row("2026-08-13", "Heute ist Donnerstag, der dreizehnte August.");
    row("2026-09-14", "Heute ist Montag, der vierzehnte September.",
        "Heute ist Montag, der virzehnte September.");
    row("2026-10-20", "Heute ist Dienstag, der zwanzigste Oktober.");
    row("2026-11-21", "Heute ist Samstag, der einundzwanzigste November.");
    row("2026-12-22", "Heute ist Dienstag, der zweiundzwanzigste Dezember.");
    row("2026-12-30", "Heute ist Mittwoch, der dreißigste Dezember.");
    row("2026-12-31", "Heute ist Donnerstag, der einunddreißigste Dezember.");
    row("2028-02-29", "Heute ist Dienstag, der neunundzwanzigste Februar.");
}

void TestDatePhrases::french_data()
{
    addColumns();
    row("2026-01-01", "Nous sommes le jeudi premier janvier.");
    row("2026-02-02", "Nous sommes le lundi deux février.");
    row("2026-03-03", "Nous sommes le mardi trois mars.");
    row("2026-04-07", "Nous sommes le mardi sept avril.");
    row("2026-05-08", "Nous sommes le vendredi huit mai.");
    row("2026-06-11", "Nous sommes le jeudi onze juin.");
    row("2026-07-12", "Nous sommes le dimanche douze juillet.");
    row("2026-08-13", "Nous sommes le jeudi treize août.");
    row("2026-09-14", "Nous sommes le lundi quatorze septembre.");
    row("2026-10-20", "Nous sommes le mardi vingt octobre.");
    row("2026-11-21", "Nous sommes le samedi vingt et un novembre.");
    row("2026-12-22", "Nous sommes le mardi vingt-deux décembre.");
    row("2026-12-30", "Nous sommes le mercredi trente décembre.");
    row("2026-12-31", "Nous sommes le jeudi trente et un décembre.");
    row("2028-02-29", "Nous sommes le mardi vingt-neuf février.");
}

void TestDatePhrases::spanish_data()
{
    addColumns();
    row("2026-01-01", "Hoy es jueves, uno de enero.");
    row("2026-02-02", "Hoy es lunes, dos de febrero.");
    row("2026-03-03", "Hoy es martes, tres de marzo.");
    row("2026-04-07", "Hoy es martes, siete de abril.");
    row("2026-05-08", "Hoy es viernes, ocho de mayo.");
    row("2026-06-11", "Hoy es jueves, once de junio.");
    row("2026-07-12", "Hoy es domingo, doce de julio.");
    row("2026-08-13", "Hoy es jueves, trece de agosto.");
    row("2026-09-14", "Hoy es lunes, catorce de septiembre.");
    row("2026-10-20", "Hoy es martes, veinte de octubre.");
    row("2026-11-21", "Hoy es sábado, veintiuno de noviembre.");
    row("2026-12-22", "Hoy es martes, veintidós de diciembre.");
    row("2026-12-30", "Hoy es miércoles, treinta de diciembre.");
    row("2026-12-31", "Hoy es jueves, treinta y uno de diciembre.");
    row("2028-02-29", "Hoy es martes, veintinueve de febrero.");
}

void TestDatePhrases::italian_data()
{
    addColumns();
    row("2026-01-01", "Oggi è giovedì primo gennaio.");
    row("2026-02-02", "Oggi è lunedì due febbraio.", "Oggi è lunedì 2 febbraio.");
    row("2026-03-03", "Oggi è martedì tre marzo.", "Oggi è martedì 3 marzo.");
    row("2026-04-07", "Oggi è martedì sette aprile.", "Oggi è martedì 7 aprile.");
    row("2026-05-08", "Oggi è venerdì otto maggio.", "Oggi è venerdì 8 maggio.");
    row("2026-06-11", "Oggi è giovedì undici giugno.", "Oggi è giovedì 11 giugno.");
    row("2026-07-12", "Oggi è domenica dodici luglio.", "Oggi è domenica 12 luglio.");
    row("2026-08-13", "Oggi è giovedì tredici agosto.", "Oggi è giovedì 13 agosto.");
    row("2026-09-14", "Oggi è lunedì quattordici settembre.", "Oggi è lunedì 14 settembre.");
    row("2026-10-20", "Oggi è martedì venti ottobre.", "Oggi è martedì 20 ottobre.");
    row("2026-11-21", "Oggi è sabato ventuno novembre.", "Oggi è sabato 21 novembre.");
    row("2026-12-22", "Oggi è martedì ventidue dicembre.", "Oggi è martedì 22 dicembre.");
    row("2026-12-30", "Oggi è mercoledì trenta dicembre.", "Oggi è mercoledì 30 dicembre.");
    row("2026-12-31", "Oggi è giovedì trentuno dicembre.", "Oggi è giovedì 31 dicembre.");
    row("2028-02-29", "Oggi è martedì ventinove febbraio.", "Oggi è martedì 29 febbraio.");
}

void TestDatePhrases::dutch_data()
{
    addColumns();
    row("2026-01-01", "Het is vandaag donderdag één januari.");
    row("2026-02-02", "Het is vandaag maandag twee februari.");
    row("2026-03-03", "Het is vandaag dinsdag drie maart.");
    row("2026-04-07", "Het is vandaag dinsdag zeven april.");
    row("2026-05-08", "Het is vandaag vrijdag acht mei.");
    row("2026-06-11", "Het is vandaag donderdag elf juni.");
    row("2026-07-12", "Het is vandaag zondag twaalf juli.");
    row("2026-08-13", "Het is vandaag donderdag dertien augustus.");
    row("2026-09-14", "Het is vandaag maandag veertien september.");
    row("2026-10-20", "Het is vandaag dinsdag twintig oktober.");
    row("2026-11-21", "Het is vandaag zaterdag eenentwintig november.");
    row("2026-12-22", "Het is vandaag dinsdag tweeëntwintig december.");
    row("2026-12-30", "Het is vandaag woensdag dertig december.");
    row("2026-12-31", "Het is vandaag donderdag eenendertig december.");
    row("2028-02-29", "Het is vandaag dinsdag negenentwintig februari.");
}

void TestDatePhrases::portuguese_data()
{
    addColumns();
    row("2026-01-01", "Hoje é quinta-feira, primeiro de janeiro.");
    row("2026-02-02", "Hoje é segunda-feira, dois de fevereiro.");
    row("2026-03-03", "Hoje é terça-feira, três de março.");
    row("2026-04-07", "Hoje é terça-feira, sete de abril.");
    row("2026-05-08", "Hoje é sexta-feira, oito de maio.");
    row("2026-06-11", "Hoje é quinta-feira, onze de junho.");
    row("2026-07-12", "Hoje é domingo, doze de julho.");
    row("2026-08-13", "Hoje é quinta-feira, treze de agosto.");
    row("2026-09-14", "Hoje é segunda-feira, catorze de setembro.");
    row("2026-10-20", "Hoje é terça-feira, vinte de outubro.");
    row("2026-11-21", "Hoje é sábado, vinte e um de novembro.");
    row("2026-12-22", "Hoje é terça-feira, vinte e dois de dezembro.");
    row("2026-12-30", "Hoje é quarta-feira, trinta de dezembro.");
    row("2026-12-31", "Hoje é quinta-feira, trinta e um de dezembro.");
    row("2028-02-29", "Hoje é terça-feira, vinte e nove de fevereiro.");
}

// The day is a masculine ordinal ("dzień"), the month a genitive; both
// parts of a compound are ordinals.
void TestDatePhrases::polish_data()
{
    addColumns();
    row("2026-01-01", "Dzisiaj jest czwartek, pierwszy stycznia.");
    row("2026-02-02", "Dzisiaj jest poniedziałek, drugi lutego.");
    row("2026-03-03", "Dzisiaj jest wtorek, trzeci marca.");
    row("2026-04-07", "Dzisiaj jest wtorek, siódmy kwietnia.");
    row("2026-05-08", "Dzisiaj jest piątek, ósmy maja.");
    row("2026-06-11", "Dzisiaj jest czwartek, jedenasty czerwca.");
    row("2026-07-12", "Dzisiaj jest niedziela, dwunasty lipca.");
    row("2026-08-13", "Dzisiaj jest czwartek, trzynasty sierpnia.");
    row("2026-09-14", "Dzisiaj jest poniedziałek, czternasty września.");
    row("2026-10-20", "Dzisiaj jest wtorek, dwudziesty października.");
    row("2026-11-21", "Dzisiaj jest sobota, dwudziesty pierwszy listopada.");
    row("2026-12-22", "Dzisiaj jest wtorek, dwudziesty drugi grudnia.");
    row("2026-12-30", "Dzisiaj jest środa, trzydziesty grudnia.");
    row("2026-12-31", "Dzisiaj jest czwartek, trzydziesty pierwszy grudnia.");
    row("2028-02-29", "Dzisiaj jest wtorek, dwudziesty dziewiąty lutego.");
}

// Ordinal and month both in the genitive.
void TestDatePhrases::czech_data()
{
    addColumns();
    row("2026-01-01", "Dnes je čtvrtek, prvního ledna.");
    row("2026-02-02", "Dnes je pondělí, druhého února.");
    row("2026-03-03", "Dnes je úterý, třetího března.");
    row("2026-04-07", "Dnes je úterý, sedmého dubna.");
    row("2026-05-08", "Dnes je pátek, osmého května.");
    row("2026-06-11", "Dnes je čtvrtek, jedenáctého června.");
    row("2026-07-12", "Dnes je neděle, dvanáctého července.");
    row("2026-08-13", "Dnes je čtvrtek, třináctého srpna.");
    row("2026-09-14", "Dnes je pondělí, čtrnáctého září.");
    row("2026-10-20", "Dnes je úterý, dvacátého října.");
    row("2026-11-21", "Dnes je sobota, dvacátého prvního listopadu.");
    row("2026-12-22", "Dnes je úterý, dvacátého druhého prosince.");
    row("2026-12-30", "Dnes je středa, třicátého prosince.");
    row("2026-12-31", "Dnes je čtvrtek, třicátého prvního prosince.");
    row("2028-02-29", "Dnes je úterý, dvacátého devátého února.");
}

// A neuter ordinal ("число"), only its last word an ordinal; the month in
// the genitive.
void TestDatePhrases::russian_data()
{
    addColumns();
    row("2026-01-01", "Сегодня четверг, первое января.");
    row("2026-02-02", "Сегодня понедельник, второе февраля.");
    row("2026-03-03", "Сегодня вторник, третье марта.");
    row("2026-04-07", "Сегодня вторник, седьмое апреля.");
    row("2026-05-08", "Сегодня пятница, восьмое мая.");
    row("2026-06-11", "Сегодня четверг, одиннадцатое июня.");
    row("2026-07-12", "Сегодня воскресенье, двенадцатое июля.");
    row("2026-08-13", "Сегодня четверг, тринадцатое августа.");
    row("2026-09-14", "Сегодня понедельник, четырнадцатое сентября.");
    row("2026-10-20", "Сегодня вторник, двадцатое октября.");
    row("2026-11-21", "Сегодня суббота, двадцать первое ноября.");
    row("2026-12-22", "Сегодня вторник, двадцать второе декабря.");
    row("2026-12-30", "Сегодня среда, тридцатое декабря.");
    row("2026-12-31", "Сегодня четверг, тридцать первое декабря.");
    row("2028-02-29", "Сегодня вторник, двадцать девятое февраля.");
}

// The synthesiser gets "2:a", "21:e" where it reads them rightly, words
// where it does not (13th-20th, 30th).
void TestDatePhrases::swedish_data()
{
    addColumns();
    row("2026-01-01", "Idag är det torsdag den första januari.",
        "Idag är det torsdag den 1:a januari.");
    row("2026-02-02", "Idag är det måndag den andra februari.",
        "Idag är det måndag den 2:a februari.");
    row("2026-03-03", "Idag är det tisdag den tredje mars.", "Idag är det tisdag den 3:e mars.");
    row("2026-04-07", "Idag är det tisdag den sjunde april.", "Idag är det tisdag den 7:e april.");
    row("2026-05-08", "Idag är det fredag den åttonde maj.", "Idag är det fredag den 8:e maj.");
    row("2026-06-11", "Idag är det torsdag den elfte juni.", "Idag är det torsdag den 11:e juni.");
    row("2026-07-12", "Idag är det söndag den tolfte juli.", "Idag är det söndag den 12:e juli.");
    row("2026-08-13", "Idag är det torsdag den trettonde augusti.");
    row("2026-09-14", "Idag är det måndag den fjortonde september.");
    row("2026-10-20", "Idag är det tisdag den tjugonde oktober.");
    row("2026-11-21", "Idag är det lördag den tjugoförsta november.",
        "Idag är det lördag den 21:a november.");
    row("2026-12-22", "Idag är det tisdag den tjugoandra december.",
        "Idag är det tisdag den 22:a december.");
    row("2026-12-30", "Idag är det onsdag den trettionde december.");
    row("2026-12-31", "Idag är det torsdag den trettioförsta december.",
        "Idag är det torsdag den 31:a december.");
    row("2028-02-29", "Idag är det tisdag den tjugonionde februari.",
        "Idag är det tisdag den 29:e februari.");
}

// The ordinal in the nominative, the month in the partitive.
void TestDatePhrases::finnish_data()
{
    addColumns();
    row("2026-01-01", "Tänään on torstai, ensimmäinen tammikuuta.");
    row("2026-02-02", "Tänään on maanantai, toinen helmikuuta.");
    row("2026-03-03", "Tänään on tiistai, kolmas maaliskuuta.");
    row("2026-04-07", "Tänään on tiistai, seitsemäs huhtikuuta.");
    row("2026-05-08", "Tänään on perjantai, kahdeksas toukokuuta.");
    row("2026-06-11", "Tänään on torstai, yhdestoista kesäkuuta.");
    row("2026-07-12", "Tänään on sunnuntai, kahdestoista heinäkuuta.");
    row("2026-08-13", "Tänään on torstai, kolmastoista elokuuta.");
    row("2026-09-14", "Tänään on maanantai, neljästoista syyskuuta.");
    row("2026-10-20", "Tänään on tiistai, kahdeskymmenes lokakuuta.");
    row("2026-11-21", "Tänään on lauantai, kahdeskymmenesensimmäinen marraskuuta.");
    row("2026-12-22", "Tänään on tiistai, kahdeskymmenestoinen joulukuuta.");
    row("2026-12-30", "Tänään on keskiviikko, kolmaskymmenes joulukuuta.");
    row("2026-12-31", "Tänään on torstai, kolmaskymmenesensimmäinen joulukuuta.");
    row("2028-02-29", "Tänään on tiistai, kahdeskymmenesyhdeksäs helmikuuta.");
}

// Month, then the day with its possessive ending in harmony with the
// number, then the weekday.
void TestDatePhrases::hungarian_data()
{
    addColumns();
    row("2026-01-01", "Ma január elseje, csütörtök van.");
    row("2026-02-02", "Ma február másodika, hétfő van.");
    row("2026-03-03", "Ma március harmadika, kedd van.");
    row("2026-04-07", "Ma április hetedike, kedd van.");
    row("2026-05-08", "Ma május nyolcadika, péntek van.");
    row("2026-06-11", "Ma június tizenegyedike, csütörtök van.");
    row("2026-07-12", "Ma július tizenkettedike, vasárnap van.");
    row("2026-08-13", "Ma augusztus tizenharmadika, csütörtök van.");
    row("2026-09-14", "Ma szeptember tizennegyedike, hétfő van.");
    row("2026-10-20", "Ma október huszadika, kedd van.");
    row("2026-11-21", "Ma november huszonegyedike, szombat van.");
    row("2026-12-22", "Ma december huszonkettedike, kedd van.");
    row("2026-12-30", "Ma december harmincadika, szerda van.");
    row("2026-12-31", "Ma december harmincegyedike, csütörtök van.");
    row("2028-02-29", "Ma február huszonkilencedike, kedd van.");
}

void TestDatePhrases::turkish_data()
{
    addColumns();
    row("2026-01-01", "Bugün bir Ocak Perşembe.", "Bugün 1 Ocak Perşembe.");
    row("2026-02-02", "Bugün iki Şubat Pazartesi.", "Bugün 2 Şubat Pazartesi.");
    row("2026-03-03", "Bugün üç Mart Salı.", "Bugün 3 Mart Salı.");
    row("2026-04-07", "Bugün yedi Nisan Salı.", "Bugün 7 Nisan Salı.");
    row("2026-05-08", "Bugün sekiz Mayıs Cuma.", "Bugün 8 Mayıs Cuma.");
    row("2026-06-11", "Bugün on bir Haziran Perşembe.", "Bugün 11 Haziran Perşembe.");
    row("2026-07-12", "Bugün on iki Temmuz Pazar.", "Bugün 12 Temmuz Pazar.");
    row("2026-08-13", "Bugün on üç Ağustos Perşembe.", "Bugün 13 Ağustos Perşembe.");
    row("2026-09-14", "Bugün on dört Eylül Pazartesi.", "Bugün 14 Eylül Pazartesi.");
    row("2026-10-20", "Bugün yirmi Ekim Salı.", "Bugün 20 Ekim Salı.");
    row("2026-11-21", "Bugün yirmi bir Kasım Cumartesi.", "Bugün 21 Kasım Cumartesi.");
    row("2026-12-22", "Bugün yirmi iki Aralık Salı.", "Bugün 22 Aralık Salı.");
    row("2026-12-30", "Bugün otuz Aralık Çarşamba.", "Bugün 30 Aralık Çarşamba.");
    row("2026-12-31", "Bugün otuz bir Aralık Perşembe.", "Bugün 31 Aralık Perşembe.");
    row("2028-02-29", "Bugün yirmi dokuz Şubat Salı.", "Bugün 29 Şubat Salı.");
}

void TestDatePhrases::everyDayOfTheYear_data()
{
    addLanguageRows();
}

// Every day of a leap year on every weekday has its own well-formed
// sentence, written in words only: no table entry is missing or repeated.
void TestDatePhrases::everyDayOfTheYear()
{
    QFETCH(int, language);
    const auto f = AllLanguages[language].date;
    const std::string voice = f(0, 1, 1).voice;
    QVERIFY(!voice.empty());
    QSet<QString> seen;
    for (QDate date(2028, 1, 1); date.year() == 2028; date = date.addDays(1)) {
        for (int weekday = 0; weekday < 7; ++weekday) {
            const QString where =
                QStringLiteral("%1 weekday %2").arg(date.toString(Qt::ISODate)).arg(weekday);
            checkSentence(f(weekday, date.day(), date.month()), voice, where, seen);
            if (QTest::currentTestFailed())
                return;
        }
    }
    QCOMPARE(seen.size(), 366 * 7);
}

// Days no calendar has give no phrase, instead of words read from beyond
// the ends of the tables.
void TestDatePhrases::noPhraseOffTheCalendar()
{
    QFETCH(int, language);
    const auto f = AllLanguages[language].date;
    const int dates[][3] = {{-1, 1, 1}, {7, 1, 1},       {0, 0, 1},       {0, 32, 1},
                            {0, 30, 2}, {0, 31, 4},      {0, 31, 11},     {0, 1, 0},
                            {0, 1, 13}, {INT_MIN, 1, 1}, {0, INT_MAX, 1}, {0, 1, INT_MIN}};
    for (const auto& [weekday, day, month] : dates) {
        const SpokenTime spoken = f(weekday, day, month);
        const QString where = QStringLiteral("%1 %2-%3").arg(weekday).arg(month).arg(day);
        checkNoPhrase(spoken, where);
    }
}

QTEST_APPLESS_MAIN(TestDatePhrases)
#include "TestDatePhrases.moc"
