#include "settings_store/LiveSettings.h"

#include <QTest>

// The settings' one owner: who is told what, and when.
class TestLiveSettings final : public QObject
{
    Q_OBJECT

private slots:
    void toldOncePerChangedValueInStoreOrder()
    {
        LiveSettings settings;
        QStringList told;
        connect(&settings, &LiveSettings::changed, [&](const QString& name) { told << name; });

        settings.set(&ClockSettings::AnnMin, 60); // the value it has
        settings.set(&ClockSettings::WaveFileName, QString());
        QCOMPARE(told, QStringList{});

        // Made in any order, told in the order the store writes them, each
        // once the whole edit is in.
        settings.edit([&](ClockSettings& s) {
            s.DispFontSize = 30;
            s.AlarmStat = true;
            s.WaveFileName = QStringLiteral("/snd/ring.wav");
            s.AlarmStat = false; // and back: no change
            s.OnTop = false;
            QCOMPARE(told, QStringList{});
        });
        QCOMPARE(told, (QStringList{"OnTop", "WaveFileName", "DispFontSize"}));
        QCOMPARE(settings.values().DispFontSize, 30);

        // The load fills quietly.
        told.clear();
        settings.fill([](ClockSettings& s) { s.GraphStat = true; });
        QVERIFY(settings.values().GraphStat);
        QCOMPARE(told, QStringList{});
    }

    void onChangeRunsForItsValueOnly()
    {
        LiveSettings settings;
        QObject context;
        int timerChanges = 0;
        settings.onChange(&ClockSettings::TimerInt, &context, [&] { ++timerChanges; });
        settings.set(&ClockSettings::AlarmInt, 9);
        settings.set(&ClockSettings::TimerInt, 100);
        QCOMPARE(timerChanges, 0);
        settings.set(&ClockSettings::TimerInt, 500);
        QCOMPARE(timerChanges, 1);
        // Gone with its context.
        {
            QObject shortLived;
            settings.onChange(&ClockSettings::TimerInt, &shortLived, [&] { timerChanges += 100; });
        }
        settings.set(&ClockSettings::TimerInt, 600);
        QCOMPARE(timerChanges, 2);
    }

    void namesComeFromTheStoredTable()
    {
        QCOMPARE(SettingsStore::storedName(&ClockSettings::EuroStat), QStringLiteral("EuroStat"));
        QCOMPARE(SettingsStore::storedName(&ClockSettings::SelLang), QStringLiteral("SelLang"));
        QCOMPARE(SettingsStore::storedName(&ClockSettings::DispFontName),
                 QStringLiteral("DispFontName"));
        // The window's place is stored with them, in its own place of the order.
        const QStringList names = SettingsStore::storedNames();
        QCOMPARE(names.indexOf("WindowTop"), names.indexOf("OnTop") + 1);
        QCOMPARE(names.first(), QStringLiteral("AlarmStat"));
    }
};

QTEST_GUILESS_MAIN(TestLiveSettings)
#include "TestLiveSettings.moc"
