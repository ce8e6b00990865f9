#include "app/TMainForm.h"
#include "tests/doubles/Controls.h"
#include "tests/doubles/FakeAutostart.h"
#include "tests/doubles/FakeServices.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QTest>

namespace {

const QString Key = QStringLiteral("\\Software\\Quellmark\\Horavox");

} // namespace

// The main window where the windowing system keeps the places of windows to
// itself and keeps no window above the others, as a Wayland compositor does.
class TestMainFormWayland : public QObject
{
    Q_OBJECT
private slots:
    void storedPlaceIsKeptWhereWindowsArePlacedForThem_data();
    void storedPlaceIsKeptWhereWindowsArePlacedForThem();
    void settingsDialogTellsWhatTheDesktopAllows_data();
    void settingsDialogTellsWhatTheDesktopAllows();
};

void TestMainFormWayland::storedPlaceIsKeptWhereWindowsArePlacedForThem_data()
{
    QTest::addColumn<bool>("placesWindows");
    QTest::addColumn<QPoint>("placedAt");
    QTest::addColumn<QString>("storedLeft");
    QTest::addColumn<QString>("storedTop");
    QTest::newRow("X11") << true << QPoint(222, 333) << "40"
                         << "50";
    QTest::newRow("Wayland") << false << QPoint(0, 0) << "222"
                             << "333";
}

void TestMainFormWayland::storedPlaceIsKeptWhereWindowsArePlacedForThem()
{
    QFETCH(bool, placesWindows);
    QFETCH(QPoint, placedAt);
    QFETCH(QString, storedLeft);
    QFETCH(QString, storedTop);
    FakeServices fake;
    fake.registry.putString(Key, QStringLiteral("WindowLeft"), QStringLiteral("222"));
    fake.registry.putString(Key, QStringLiteral("WindowTop"), QStringLiteral("333"));
    Services services = fake.services();
    services.windowSystem.placesWindows = placesWindows;
    TMainForm form(services, {});
    QCOMPARE(form.pos(), placedAt);
    form.show();
    // Where a compositor places the window, pos() reads a made-up place.
    form.move(40, 50);
    form.close();
    QCOMPARE(fake.registry.text(Key, QStringLiteral("WindowLeft")), storedLeft);
    QCOMPARE(fake.registry.text(Key, QStringLiteral("WindowTop")), storedTop);
}

void TestMainFormWayland::settingsDialogTellsWhatTheDesktopAllows_data()
{
    QTest::addColumn<bool>("keepsAbove");
    QTest::newRow("X11") << true;
    QTest::newRow("Wayland") << false;
}

void TestMainFormWayland::settingsDialogTellsWhatTheDesktopAllows()
{
    QFETCH(bool, keepsAbove);
    FakeServices fake;
    FakeAutostart autostart;
    Services services = fake.services();
    services.windowSystem.keepsAbove = keepsAbove;
    services.autostart = &autostart;
    TMainForm form(services, {});
    form.createDialogs();
    bool onTopEnabled = !keepsAbove;
    QString onTopTip;
    fake.modal.script = [&](QDialog& dialog) {
        auto* onTop = Controls::named<QCheckBox>(dialog, "OnTopCheck");
        onTopEnabled = onTop->isEnabled();
        onTopTip = onTop->toolTip();
        Controls::named<QCheckBox>(dialog, "AutostartCheck")->click();
        return int(QDialog::Accepted);
    };
    Controls::named<QAbstractButton>(form, "SetupButton")->click();
    QCOMPARE(fake.modal.shown, QStringList{QStringLiteral("Settings")});
    QCOMPARE(onTopEnabled, keepsAbove);
    QCOMPARE(onTopTip.isEmpty(), keepsAbove);
    // The autostart box reaches the desktop's record on either.
    QVERIFY(autostart.enabled);
}

QTEST_MAIN(TestMainFormWayland)
#include "TestMainFormWayland.moc"
