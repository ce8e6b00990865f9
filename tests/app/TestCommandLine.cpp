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
        using S = CommandLine::Status;
        QTest::newRow("none") << QStringList{} << int(S::Run) << false << false << QString();
        QTest::newRow("speak") << QStringList{"--speak"} << int(S::Run) << true << false
                               << QString();
        QTest::newRow("show and speak")
            << QStringList{"--show", "--speak"} << int(S::Run) << true << true << QString();
        QTest::newRow("help") << QStringList{"-h"} << int(S::Help) << false << false << QString();
        QTest::newRow("help wins")
            << QStringList{"--speak", "--help"} << int(S::Help) << false << false << QString();
        QTest::newRow("version") << QStringList{"--version"} << int(S::Version) << false << false
                                 << QString();
        QTest::newRow("unknown") << QStringList{"--speek"} << int(S::Error) << false << false
                                 << "Unknown option 'speek'.";
        QTest::newRow("argument") << QStringList{"now"} << int(S::Error) << false << false
                                  << "Unexpected argument 'now'.";
    }

    void parses()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(bool, speak);
        QFETCH(bool, show);
        QFETCH(QString, error);
        CommandLine c;
        c.parse(QStringList{"polyhora"} + args);
        QCOMPARE(int(c.status()), status);
        QCOMPARE(c.speak(), speak);
        QCOMPARE(c.show(), show);
        QCOMPARE(c.error(), error);
        QVERIFY(c.helpText().startsWith(QStringLiteral("Usage: ")));
        QVERIFY(c.helpText().contains(QStringLiteral("--speak")));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
