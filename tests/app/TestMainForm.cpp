#include "ErrorText.h"
#include "FakeServices.h"
#include "SettingsStore.h"
#include "TInfoForm.h"
#include "TMainForm.h"
#include "ui_main.h"

#include <QDialog>
#include <QTest>

namespace {

const QString Key = QStringLiteral("\\Software\\Quellmark\\Horavox");

// A main window over doubles; dialogs are recorded instead of run.
struct Fixture
{
    FakeServices fake;
    QStringList dialogs;
    std::unique_ptr<TMainForm> form;

    void create()
    {
        TMainForm::Options options;
        options.webAddress = QStringLiteral("https://example.org/");
        options.execDialog = [this](QDialog& d) {
            dialogs << d.windowTitle();
            return int(QDialog::Accepted);
        };
        form = std::make_unique<TMainForm>(fake.services(), options);
        form->createDialogs();
    }
};

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT
private slots:
    void applicationErrorText_data();
    void applicationErrorText();
    void firstRunShowsWelcomeOnceAtFirstPaint();
    void noWelcomeWhenSettingsExist();
    void tickKeepsTimeLabelCurrent();
    void offScreenPositionFallsBack();
};

void TestMainForm::applicationErrorText_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("letter gets a full stop") << "Disk full" << "Disk full.";
    QTest::newRow("quote is below the full stop")
        << "Invalid data type for 'AlarmHour'" << "Invalid data type for 'AlarmHour'";
    QTest::newRow("full stop stays single") << "Done." << "Done.";
    QTest::newRow("exclamation mark is below") << "Oops!" << "Oops!";
    QTest::newRow("digit is above") << "Error 5" << "Error 5.";
    QTest::newRow("empty") << "" << "";
}

void TestMainForm::applicationErrorText()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(::applicationErrorText(in), out);
}

void TestMainForm::firstRunShowsWelcomeOnceAtFirstPaint()
{
    Fixture f;
    f.create();
    QVERIFY(f.form->FirstRun);
    QVERIFY(f.dialogs.isEmpty());
    f.form->FormPaint();
    f.form->FormPaint();
    QTRY_COMPARE(f.dialogs, QStringList{"Welcome!"});
    QVERIFY(!f.form->FirstRun);
}

void TestMainForm::noWelcomeWhenSettingsExist()
{
    Fixture f;
    f.fake.registry.createKey(Key);
    f.create();
    QVERIFY(!f.form->FirstRun);
    f.form->FormPaint();
    QTest::qWait(10);
    QVERIFY(f.dialogs.isEmpty());
}

void TestMainForm::tickKeepsTimeLabelCurrent()
{
    Fixture f;
    f.fake.clock.set(QTime(9, 5, 0));
    f.create();
    QCOMPARE(f.form->ui().TimeLabel->text(), QStringLiteral("09:05:00"));
    QCOMPARE(f.form->ui().MiniTime->text(), QStringLiteral("0:00"));
    f.fake.clock.set(QTime(9, 5, 1));
    f.form->Timer1Timer();
    QCOMPARE(f.form->ui().TimeLabel->text(), QStringLiteral("09:05:01"));
}

void TestMainForm::offScreenPositionFallsBack()
{
    Fixture f;
    f.fake.registry.putString(Key, QStringLiteral("WindowTop"), QStringLiteral("-5000"));
    f.fake.registry.putString(Key, QStringLiteral("WindowLeft"), QStringLiteral("90000"));
    f.create();
    QCOMPARE(f.form->pos(), QPoint(100, 100));
}

QTEST_MAIN(TestMainForm)
#include "TestMainForm.moc"
