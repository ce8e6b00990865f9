#include "app/CommandLine.h"

#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("speak");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("speakDate");
        using S = CommandLine::Status;
        QTest::newRow("none") << QStringList{} << int(S::Run) << false << false << QString()
                              << false;
        QTest::newRow("speak") << QStringList{"--speak"} << int(S::Run) << true << false
                               << QString() << false;
        QTest::newRow("show and speak") << QStringList{"--show", "--speak"} << int(S::Run) << true
                                        << true << QString() << false;
        QTest::newRow("speak the date")
            << QStringList{"--speak-date"} << int(S::Run) << false << false << QString() << true;
        QTest::newRow("the time and the date") << QStringList{"--speak-date", "--speak"}
                                               << int(S::Run) << true << false << QString() << true;
        QTest::newRow("help") << QStringList{"-h"} << int(S::Help) << false << false << QString()
                              << false;
        QTest::newRow("help wins") << QStringList{"--speak", "--help"} << int(S::Help) << false
                                   << false << QString() << false;
        QTest::newRow("version") << QStringList{"--version"} << int(S::Version) << false << false
                                 << QString() << false;
        QTest::newRow("unknown") << QStringList{"--speek"} << int(S::Error) << false << false
                                 << "Unknown option 'speek'." << false;
        QTest::newRow("argument") << QStringList{"now"} << int(S::Error) << false << false
                                  << "Unexpected argument 'now'." << false;
    }

    void parses()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(bool, speak);
        QFETCH(bool, show);
        QFETCH(QString, error);
        QFETCH(bool, speakDate);
        CommandLine c;
        c.parse(QStringList{"polyhora"} + args);
        QCOMPARE(int(c.status()), status);
        QCOMPARE(c.speak(), speak);
        QCOMPARE(c.show(), show);
        QCOMPARE(c.speakDate(), speakDate);
        QCOMPARE(c.error(), error);
        QVERIFY(c.helpText().startsWith(QStringLiteral("Usage: ")));
        QVERIFY(c.helpText().contains(QStringLiteral("--speak")));
        QVERIFY(c.helpText().contains(QStringLiteral("--speak-date")));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
