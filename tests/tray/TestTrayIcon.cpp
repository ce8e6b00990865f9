#include "tests/tray/TestTrayIcon.h"

#include "platform/PolyhoraError.h"
#include "tests/doubles/FakeShellIcon.h"
#include "tray/TrayIcon.h"

#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <memory>

namespace {

QString buttonName(TMouseButton b)
{
    switch (b) {
    case TMouseButton::Left:
        return "Left";
    case TMouseButton::Right:
        return "Right";
    case TMouseButton::Middle:
        return "Middle";
    }
    return "?";
}

QString where(int x, int y)
{
    return QStringLiteral("@%1,%2").arg(x).arg(y);
}

QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap p(16, 16);
    p.fill(colour);
    return QIcon(p);
}

// A component over a fake shell, with every event writing into one log that
// also receives the fake's calls.
struct Rig
{
    explicit Rig(const QString& title = "Horavox")
    {
        shell.trace = &log;
        tray = std::make_unique<TTrayIcon>(shell, title, colourIcon(Qt::blue));
        log.clear();
    }

    void recordEvents()
    {
        tray->OnClick = [this](QObject* s) { log << note(s, "Click"); };
        tray->OnDblClick = [this](QObject* s) { log << note(s, "DblClick"); };
        tray->OnMinimize = [this](QObject* s) { log << note(s, "Minimize"); };
        tray->OnRestore = [this](QObject* s) { log << note(s, "Restore"); };
        tray->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) {
            log << note(s, QStringLiteral("MouseMove %1 ").arg(sh.toInt()) + where(x, y));
        };
        tray->OnMouseDown = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
            log << note(s, QStringLiteral("MouseDown %1 %2 ").arg(buttonName(b)).arg(sh.toInt()) +
                               where(x, y));
        };
        tray->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
            log << note(s, QStringLiteral("MouseUp %1 %2 ").arg(buttonName(b)).arg(sh.toInt()) +
                               where(x, y));
        };
    }

    QString note(QObject* sender, const QString& text) const
    {
        return sender == tray.get() ? text : text + " (wrong sender)";
    }

    // The log without the reads of keys and cursor.
    QStringList events() const
    {
        QStringList out;
        for (const QString& line : log)
            if (line != "keys" && line != "cursor")
                out << line;
        return out;
    }

    // One mouse action as the shell reports it: "move", or the button (L, R,
    // M) and "down", "up" or "dbl".
    void mouse(const QString& action)
    {
        const QChar b = action.at(0);
        const Qt::MouseButton button = b == 'L'   ? Qt::LeftButton
                                       : b == 'R' ? Qt::RightButton
                                       : b == 'M' ? Qt::MiddleButton
                                                  : Qt::BackButton;
        if (action == "move")
            emit shell.mouseMoved();
        else if (action.endsWith("down"))
            emit shell.mousePressed(button);
        else if (action.endsWith("up"))
            emit shell.mouseReleased(button);
        else if (action.endsWith("dbl"))
            emit shell.mouseDoubleClicked(button);
    }

    FakeShellIcon shell;
    QStringList log;
    std::unique_ptr<TTrayIcon> tray;
};

} // namespace

void TestTrayIcon::constructionAddsIconWithTitleTip_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tip");
    const QString long70 = QString(63, 'a') + QString(7, 'b');
    QTest::newRow("title") << "Horavox"
                           << "Horavox";
    QTest::newRow("empty title adds without tip") << ""
                                                  << "";
    QTest::newRow("63 kept") << QString(63, 'x') << QString(63, 'x');
    QTest::newRow("70 cut") << long70 << QString(63, 'a');
    // A cut never leaves half of a character outside the basic plane.
    QTest::newRow("cut before a pair")
        << QString(62, 'c') + QString::fromUtf8("\xF0\x9F\x95\x90") << QString(62, 'c');
}

void TestTrayIcon::constructionAddsIconWithTitleTip()
{
    QFETCH(QString, title);
    QFETCH(QString, tip);
    FakeShellIcon shell;
    const QIcon appIcon = colourIcon(Qt::red);
    TTrayIcon tray(shell, title, appIcon);

    // Picture and tip first, then the icon goes in.
    QCOMPARE(shell.ownTrace, (QStringList{"icon", "tip " + tip, "show"}));
    QVERIFY(shell.present);
    QCOMPARE(shell.toolTip, tip);
    QCOMPARE(shell.icon.cacheKey(), appIcon.cacheKey());
    // The tip shows the title but the hint starts empty.
    QCOMPARE(tray.Hint(), QString());
    QVERIFY(shell.attached());
}

void TestTrayIcon::refusedAddThrowsAndLeavesNothingAttached()
{
    FakeShellIcon shell;
    shell.showSucceeds = false;
    try {
        TTrayIcon tray(shell, "Horavox", QIcon());
        QFAIL("construction went through");
    } catch (const PolyhoraError& e) {
        QCOMPARE(e.message(), QString("Cannot create shell notification icon"));
    }
    QVERIFY(!shell.attached());
    // The application's minimize no longer reaches a component.
    shell.ownTrace.clear();
    shell.minimizeApplication();
    QCOMPARE(shell.ownTrace, QStringList{});
}

void TestTrayIcon::destructionRemovesIconAndDetaches()
{
    Rig rig;
    QMenu menu;
    rig.tray->setPopupMenu(&menu);
    QCOMPARE(rig.shell.offeredMenu, &menu);
    rig.tray.reset();
    QCOMPARE(rig.log, QStringList{"hide"});
    QVERIFY(!rig.shell.present);
    QVERIFY(!rig.shell.attached());
    QCOMPARE(rig.shell.offeredMenu, nullptr);
}

void TestTrayIcon::hintWritesOnlyChanges()
{
    Rig rig;
    const QStringList update = {"icon", "tip Horavox"};

    rig.tray->setHint(""); // the stored hint is already empty
    QVERIFY(rig.log.isEmpty());

    rig.tray->setHint("Horavox");
    QCOMPARE(rig.log, update);
    QCOMPARE(rig.shell.toolTip, QString("Horavox"));

    rig.tray->setHint("Horavox");
    QCOMPARE(rig.log, update);

    const QString long64 = QString(63, 'h') + "!";
    rig.tray->setHint(long64);
    QCOMPARE(rig.tray->Hint(), long64);
    QCOMPARE(rig.shell.toolTip, QString(63, 'h'));

    // An empty hint takes the tip away.
    rig.log.clear();
    rig.tray->setHint("");
    QCOMPARE(rig.log, (QStringList{"icon", "tip "}));
    QCOMPARE(rig.shell.toolTip, QString());
}

void TestTrayIcon::iconCopiesPictureAndSkipsOwnObject()
{
    Rig rig;
    rig.tray->setIcon(rig.tray->Icon());
    QVERIFY(rig.log.isEmpty());

    auto green = std::make_unique<QIcon>(colourIcon(Qt::green));
    const qint64 greenKey = green->cacheKey();
    rig.tray->setIcon(*green);
    green.reset(); // the caller may free its own object
    // The whole icon goes to the shell again, the title's tip with it.
    QCOMPARE(rig.log, (QStringList{"icon", "tip Horavox"}));
    QCOMPARE(rig.shell.icon.cacheKey(), greenKey);
    QCOMPARE(rig.tray->Icon().cacheKey(), greenKey);

    // A picture put straight into the own object does not reach the shell.
    rig.tray->Icon() = colourIcon(Qt::yellow);
    QCOMPARE(rig.shell.icon.cacheKey(), greenKey);
    QCOMPARE(rig.log.size(), 2);
}

void TestTrayIcon::mouseActionsRaiseEvents_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("expected");

    const QString at = where(-7, 1234);
    QTest::newRow("left click") << QStringList{"Ldown", "Lup"} << false << ""
                                << QStringList{"MouseDown Left 8 " + at, "Click",
                                               "MouseUp Left 8 " + at};
    QTest::newRow("left double-click")
        << QStringList{"Ldown", "Lup", "Ldbl", "Lup"} << false << ""
        << QStringList{"MouseDown Left 8 " + at, "Click", "MouseUp Left 8 " + at, "DblClick",
                       "MouseUp Left 8 " + at};
    QTest::newRow("right double-click")
        << QStringList{"Rdown", "Rup", "Rdbl", "Rup"} << false << ""
        << QStringList{"MouseDown Right 16 " + at, "MouseUp Right 16 " + at, "DblClick",
                       "MouseUp Right 16 " + at};
    QTest::newRow("middle double-click")
        << QStringList{"Mdown", "Mup", "Mdbl", "Mup"} << false << ""
        << QStringList{"MouseDown Middle 32 " + at, "MouseUp Middle 32 " + at, "DblClick",
                       "MouseUp Middle 32 " + at};
    QTest::newRow("right press while shown")
        << QStringList{"Rdown"} << false << "" << QStringList{"MouseDown Right 16 " + at};
    QTest::newRow("right press while hidden")
        << QStringList{"Rdown", "Rup"} << true << ""
        << QStringList{"MouseDown Right 16 " + at, "popup -7,1234", "MouseUp Right 16 " + at};
    QTest::newRow("release without press is no click")
        << QStringList{"Lup"} << false << "" << QStringList{"MouseUp Left 8 " + at};
    QTest::newRow("move with ctrl")
        << QStringList{"move"} << false << "c" << QStringList{"MouseMove 4 " + at};
    QTest::newRow("all modifiers on middle")
        << QStringList{"Mdown", "Mup"} << false << "sca"
        << QStringList{"MouseDown Middle 39 " + at, "MouseUp Middle 39 " + at};
    QTest::newRow("shift on left click")
        << QStringList{"Ldown", "Lup"} << false << "s"
        << QStringList{"MouseDown Left 9 " + at, "Click", "MouseUp Left 9 " + at};
    QTest::newRow("alt on right") << QStringList{"Rdown"} << false << "a"
                                  << QStringList{"MouseDown Right 18 " + at};
    QTest::newRow("other buttons") << QStringList{"Xdown", "Xup"} << true << "sca" << QStringList{};
}

void TestTrayIcon::mouseActionsRaiseEvents()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, hidden);
    QFETCH(QString, keys);
    QFETCH(QStringList, expected);
    Rig rig;
    QMenu menu;
    rig.tray->setPopupMenu(&menu);
    rig.recordEvents();
    rig.shell.cursor = QPoint(-7, 1234);
    rig.shell.windowVisible = !hidden;
    rig.shell.modifiers.setFlag(Qt::ShiftModifier, keys.contains('s'));
    rig.shell.modifiers.setFlag(Qt::ControlModifier, keys.contains('c'));
    rig.shell.modifiers.setFlag(Qt::AltModifier, keys.contains('a'));

    for (const QString& action : actions)
        rig.mouse(action);
    QCOMPARE(rig.events(), expected);
}

void TestTrayIcon::readsKeysThenCursorAtHandling()
{
    Rig rig;
    rig.recordEvents();
    rig.mouse("Ldown");
    QCOMPARE(rig.log, (QStringList{"keys", "cursor", "MouseDown Left 8 @0,0"}));
    QVERIFY(rig.tray->ClickPending());

    // Double-clicks read nothing and leave the pending click alone.
    rig.log.clear();
    rig.mouse("Ldbl");
    QCOMPARE(rig.log, QStringList{"DblClick"});
    QVERIFY(rig.tray->ClickPending());

    // The position is the one at handling time.
    rig.log.clear();
    rig.shell.cursor = QPoint(50, 60);
    rig.mouse("Lup");
    QCOMPARE(rig.events(), (QStringList{"Click", "MouseUp Left 8 @50,60"}));
    QVERIFY(!rig.tray->ClickPending());
}

void TestTrayIcon::unsetEventsAndMenuAreSkipped()
{
    Rig rig;
    rig.shell.windowVisible = false;
    for (const char* action :
         {"move", "Ldown", "Lup", "Ldbl", "Rdown", "Rup", "Rdbl", "Mdown", "Mup", "Mdbl"})
        rig.mouse(action);
    QCOMPARE(rig.events(), QStringList{});
    QCOMPARE(rig.shell.poppedMenu, nullptr);
    emit rig.shell.applicationMinimized();
    emit rig.shell.applicationRestored();
    QCOMPARE(rig.events(), (QStringList{"hide window", "restore window"}));
}

void TestTrayIcon::sessionEndRemovesIconAndLaterUpdatesShowNowhere()
{
    Rig rig;
    rig.recordEvents();
    emit rig.shell.sessionEnding();
    QCOMPARE(rig.log, QStringList{"hide"});
    QVERIFY(!rig.shell.present);
    rig.tray->setHint("Horavox");
    QCOMPARE(rig.tray->Hint(), QString("Horavox"));
    QCOMPARE(rig.log, (QStringList{"hide", "icon", "tip Horavox"}));
    QVERIFY(!rig.shell.present);
}

void TestTrayIcon::minimizeHidesAndMenuOpensOnlyWhileHidden()
{
    Rig rig;
    QMenu menu;
    rig.tray->setPopupMenu(&menu);
    rig.recordEvents();
    rig.shell.cursor = QPoint(3, 4);

    rig.mouse("Rdown");
    rig.shell.minimizeApplication();
    rig.mouse("Rdown");
    rig.shell.restoreApplication();
    rig.mouse("Rdown");

    QCOMPARE(rig.events(), (QStringList{"MouseDown Right 16 @3,4", "hide window", "Minimize",
                                        "MouseDown Right 16 @3,4", "popup 3,4", "restore window",
                                        "Restore", "MouseDown Right 16 @3,4"}));
    QCOMPARE(rig.shell.poppedMenu, &menu);
}

void TestTrayIcon::hooksRunTheVirtualOperations()
{
    // A descendant's versions are the ones the application's signals reach.
    struct Derived final : TTrayIcon
    {
        using TTrayIcon::TTrayIcon;
        void DoMinimize() override { calls << "min"; }
        void DoRestore() override { calls << "res"; }
        QStringList calls;
    };
    FakeShellIcon shell;
    Derived tray(shell, "Horavox", QIcon());
    shell.ownTrace.clear();
    emit shell.applicationMinimized();
    emit shell.applicationRestored();
    QCOMPARE(tray.calls, (QStringList{"min", "res"}));
    QCOMPARE(shell.ownTrace, QStringList{});
}

QTEST_MAIN(TestTrayIcon)
