// Every window in every language the program speaks: its captions are
// translated (English shows today's texts exactly), and each dialog's
// access keys stay one per control.
#include "alarm/TAlarmAlertForm.h"
#include "alarm/TAlarmForm.h"
#include "app/TInfoForm.h"
#include "app/TMainForm.h"
#include "dialogs/TSettingsForm.h"
#include "tests/doubles/AccessKeys.h"
#include "tests/doubles/Controls.h"
#include "tests/doubles/FakeServices.h"
#include "translations/UiLanguage.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestTranslatedWindows : public QObject
{
    Q_OBJECT
private slots:
    void everyWindow_data();
    void everyWindow();

private:
    UiLanguage m_language;
};

void TestTranslatedWindows::everyWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("en_US") << QStringLiteral("en_US.UTF-8");
    for (const QString& code : UiLanguage::translated())
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslatedWindows::everyWindow()
{
    QFETCH(QString, language);
    m_language.install(language);
    const bool english = m_language.code().isEmpty();
    QCOMPARE(english, UiLanguage::codeOf(language) == QLatin1String("en") ||
                          UiLanguage::codeOf(language).isEmpty());

    FakeServices fake;
    TMainForm::Options options;
    options.webAddress = QStringLiteral("https://example.org/");
    TMainForm form(fake.services(), options);
    form.createDialogs();
    auto* settings = form.findChild<TSettingsForm*>();
    auto* alarm = form.findChild<TAlarmForm*>();
    auto* alert = form.findChild<TAlarmAlertForm*>();
    auto* info = form.findChild<TInfoForm*>();
    QVERIFY(settings && alarm && alert && info);

    // One caption of each window, and the tray menu's last item.
    const QList<QPair<QString, QString>> shown{
        {Controls::named<QPushButton>(form, "AnnounceButton")->text(), "&Speak"},
        {Controls::named<QLabel>(form, "StaticText1")->text(), "&Language"},
        {Controls::named<QAction>(form, "Exit1")->text(), "Exit"},
        {settings->windowTitle(), "Settings"},
        {alarm->windowTitle(), "Alarm settings"},
        {Controls::named<QLabel>(*alert, "Label1")->text(), "Your alarm time has arrived!"},
        {info->windowTitle(), "Welcome!"},
        {Controls::named<QPushButton>(*settings, "BitBtn2")->text(), "&Cancel"},
    };
    for (const auto& [text, source] : shown) {
        if (english)
            QCOMPARE(text, source);
        else
            QVERIFY2(text != source, qPrintable(source + QStringLiteral(" is not translated")));
    }
    // The program's own window caption is its name in every language.
    QCOMPARE(form.windowTitle(), QStringLiteral("Polyhora"));

    for (QWidget* dialog : std::initializer_list<QWidget*>{settings, alarm, alert, info})
        QCOMPARE(AccessKeys::problems(*dialog).join(QStringLiteral("; ")), QString());
    // The main window: the language list and the Speak button (the compact
    // display's Speak button is never shown beside them).
    QVERIFY(AccessKeys::keyOf(Controls::named<QLabel>(form, "StaticText1")->text()) !=
            AccessKeys::keyOf(Controls::named<QPushButton>(form, "AnnounceButton")->text()));
}

QTEST_MAIN(TestTranslatedWindows)
#include "TestTranslatedWindows.moc"
