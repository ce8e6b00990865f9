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
            if (!line.startsWith("key ") && line != "cursor")
                out << line;
        return out;
    }

    void mouse(unsigned lParam) { shell.send(TTrayIcon::CallbackMessage, 0, lParam); }

    FakeShellIcon shell;
    QStringList log;
    std::unique_ptr<TTrayIcon> tray;
};

} // namespace

void TestTrayIcon::constructionAddsIconWithTitleTip_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<uint>("flags");
    const QString long70 = QString(63, 'a') + QString(7, 'b');
    QTest::newRow("title") << "Horavox"
                           << "Horavox" << 7u;
    QTest::newRow("empty title adds without tip") << ""
                                                  << "" << 3u;
    QTest::newRow("63 kept") << QString(63, 'x') << QString(63, 'x') << 7u;
    QTest::newRow("70 cut") << long70 << QString(63, 'a') << 7u;
}

void TestTrayIcon::constructionAddsIconWithTitleTip()
{
    QFETCH(QString, title);
    QFETCH(QString, tip);
    QFETCH(uint, flags);
    FakeShellIcon shell;
    const QIcon appIcon = colourIcon(Qt::red);
    TTrayIcon tray(shell, title, appIcon);

    QCOMPARE(shell.records.size(), size_t(1));
    QCOMPARE(shell.records[0].op, QString("add"));
    const ShellIconData& d = shell.records[0].data;
    QCOMPARE(d.cbSize, 88u);
    QCOMPARE(d.uID, 0u);
    QCOMPARE(d.uFlags, flags);
    QCOMPARE(d.uCallbackMessage, 1025u);
    QCOMPARE(d.szTip, tip);
    QCOMPARE(d.hIcon.cacheKey(), appIcon.cacheKey());
    // The tip shows the title but the hint starts empty.
    QCOMPARE(tray.Hint(), QString());
    QVERIFY(shell.handler);
    QVERIFY(shell.onMinimize && shell.onRestore);
}

void TestTrayIcon::refusedAddThrowsAndLeavesNothingAttached()
{
    FakeShellIcon shell;
    shell.addSucceeds = false;
    try {
        TTrayIcon tray(shell, "Horavox", QIcon());
        QFAIL("construction went through");
    } catch (const PolyhoraError& e) {
        QCOMPARE(e.message(), QString("Cannot create shell notification icon"));
    }
    QVERIFY(!shell.handler);
    QVERIFY(!shell.onMinimize && !shell.onRestore);
}

void TestTrayIcon::destructionRemovesIconAndDetaches()
{
    Rig rig;
    QMenu menu;
    rig.tray->setPopupMenu(&menu);
    QCOMPARE(rig.shell.offeredMenu, &menu);
    rig.tray.reset();
    QCOMPARE(rig.log, QStringList{"remove"});
    QVERIFY(!rig.shell.present);
    QVERIFY(!rig.shell.handler);
    QVERIFY(!rig.shell.onMinimize && !rig.shell.onRestore);
    QCOMPARE(rig.shell.offeredMenu, nullptr);
}

void TestTrayIcon::hintWritesOnlyChanges()
{
    Rig rig;
    const auto lastModify = [&rig] { return rig.shell.records.back().data; };

    rig.tray->setHint(""); // the stored hint is already empty
    QVERIFY(rig.log.isEmpty());

    rig.tray->setHint("Horavox");
    QCOMPARE(rig.log, QStringList{"modify"});
    QCOMPARE(lastModify().uFlags, 7u);
    QCOMPARE(lastModify().szTip, QString("Horavox"));

    rig.tray->setHint("Horavox");
    QCOMPARE(rig.log.size(), 1);

    const QString long64 = QString(63, 'h') + "!";
    rig.tray->setHint(long64);
    QCOMPARE(rig.tray->Hint(), long64);
    QCOMPARE(lastModify().szTip, QString(63, 'h'));

    rig.tray->setHint("");
    QCOMPARE(rig.log.size(), 3);
    QCOMPARE(lastModify().uFlags, 3u);
    QCOMPARE(lastModify().uCallbackMessage, 1025u);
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
    QCOMPARE(rig.log, QStringList{"modify"});
    QCOMPARE(rig.shell.records.back().data.hIcon.cacheKey(), greenKey);
    QCOMPARE(rig.tray->Icon().cacheKey(), greenKey);

    // A picture put straight into the own object does not reach the shell.
    rig.tray->Icon() = colourIcon(Qt::yellow);
    QCOMPARE(rig.tray->shellRecord().hIcon.cacheKey(), greenKey);
    QCOMPARE(rig.log.size(), 1);
}

void TestTrayIcon::mouseMessagesRaiseEvents_data()
{
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("expected");

    const QString at = where(-7, 1234);
    QTest::newRow("left click") << QList<int>{0x201, 0x202} << false << ""
                                << QStringList{"MouseDown Left 8 " + at, "Click",
                                               "MouseUp Left 8 " + at};
    QTest::newRow("left double-click")
        << QList<int>{0x201, 0x202, 0x203, 0x202} << false << ""
        << QStringList{"MouseDown Left 8 " + at, "Click", "MouseUp Left 8 " + at, "DblClick",
                       "MouseUp Left 8 " + at};
    QTest::newRow("right double-click")
        << QList<int>{0x204, 0x205, 0x206, 0x205} << false << ""
        << QStringList{"MouseDown Right 16 " + at, "MouseUp Right 16 " + at, "DblClick",
                       "MouseUp Right 16 " + at};
    QTest::newRow("middle double-click")
        << QList<int>{0x207, 0x208, 0x209, 0x208} << false << ""
        << QStringList{"MouseDown Middle 32 " + at, "MouseUp Middle 32 " + at, "DblClick",
                       "MouseUp Middle 32 " + at};
    QTest::newRow("right press while shown")
        << QList<int>{0x204} << false << "" << QStringList{"MouseDown Right 16 " + at};
    QTest::newRow("right press while hidden")
        << QList<int>{0x204, 0x205} << true << ""
        << QStringList{"MouseDown Right 16 " + at, "popup -7,1234", "MouseUp Right 16 " + at};
    QTest::newRow("release without press is no click")
        << QList<int>{0x202} << false << "" << QStringList{"MouseUp Left 8 " + at};
    QTest::newRow("move with ctrl")
        << QList<int>{0x200} << false << "c" << QStringList{"MouseMove 4 " + at};
    QTest::newRow("all modifiers on middle")
        << QList<int>{0x207, 0x208} << false << "sca"
        << QStringList{"MouseDown Middle 39 " + at, "MouseUp Middle 39 " + at};
    QTest::newRow("shift on left click")
        << QList<int>{0x201, 0x202} << false << "s"
        << QStringList{"MouseDown Left 9 " + at, "Click", "MouseUp Left 9 " + at};
    QTest::newRow("alt on right") << QList<int>{0x204} << false << "a"
                                  << QStringList{"MouseDown Right 18 " + at};
    QTest::newRow("other mouse numbers")
        << QList<int>{0x1FF, 0x20A, 0} << true << "sca" << QStringList{};
}

void TestTrayIcon::mouseMessagesRaiseEvents()
{
    QFETCH(QList<int>, messages);
    QFETCH(bool, hidden);
    QFETCH(QString, keys);
    QFETCH(QStringList, expected);
    Rig rig;
    QMenu menu;
    rig.tray->setPopupMenu(&menu);
    rig.recordEvents();
    rig.shell.cursor = QPoint(-7, 1234);
    rig.shell.windowVisible = !hidden;
    rig.shell.shift = keys.contains('s');
    rig.shell.ctrl = keys.contains('c');
    rig.shell.alt = keys.contains('a');

    for (int m : messages)
        rig.mouse(unsigned(m));
    QCOMPARE(rig.events(), expected);
}

void TestTrayIcon::readsKeysThenCursorAtHandling()
{
    Rig rig;
    rig.recordEvents();
    rig.mouse(0x201);
    QCOMPARE(rig.log,
             (QStringList{"key Shift", "key Ctrl", "key Alt", "cursor", "MouseDown Left 8 @0,0"}));
    QVERIFY(rig.tray->ClickPending());

    // Double-clicks read nothing and leave the pending click alone.
    rig.log.clear();
    rig.mouse(0x203);
    QCOMPARE(rig.log, QStringList{"DblClick"});
    QVERIFY(rig.tray->ClickPending());

    // The position is the one at handling time.
    rig.log.clear();
    rig.shell.cursor = QPoint(50, 60);
    rig.mouse(0x202);
    QCOMPARE(rig.events(), (QStringList{"Click", "MouseUp Left 8 @50,60"}));
    QVERIFY(!rig.tray->ClickPending());
}

void TestTrayIcon::unsetEventsAndMenuAreSkipped()
{
    Rig rig;
    rig.shell.windowVisible = false;
    for (unsigned m = 0x200; m <= 0x209; ++m)
        rig.mouse(m);
    QCOMPARE(rig.events(), QStringList{});
    QCOMPARE(rig.shell.poppedMenu, nullptr);
    rig.shell.onMinimize();
    rig.shell.onRestore();
    QCOMPARE(rig.events(), (QStringList{"hide", "restore"}));
}

void TestTrayIcon::sessionEnd_data()
{
    QTest::addColumn<unsigned>("msg");
    QTest::addColumn<int>("wParam");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("removed");
    QTest::newRow("query answered yes") << 0x11u << 0 << 1 << false;
    QTest::newRow("end cancelled keeps icon") << 0x16u << 0 << 0 << false;
    QTest::newRow("end removes icon") << 0x16u << 1 << 0 << true;
    QTest::newRow("other message") << 0x10u << 1 << 0 << false;
    QTest::newRow("other message with mouse lParam") << 1026u << 0x201 << 0 << false;
}

void TestTrayIcon::sessionEnd()
{
    QFETCH(unsigned, msg);
    QFETCH(int, wParam);
    QFETCH(int, result);
    QFETCH(bool, removed);
    Rig rig;
    rig.recordEvents();
    QCOMPARE(rig.shell.send(msg, std::uintptr_t(wParam), 0x201), std::intptr_t(result));
    QCOMPARE(rig.log, removed ? QStringList{"remove"} : QStringList{});
    QCOMPARE(rig.shell.present, !removed);
}

void TestTrayIcon::afterEndSessionUpdatesFailQuietly()
{
    Rig rig;
    rig.shell.send(0x16, 1);
    rig.tray->setHint("Horavox");
    QCOMPARE(rig.tray->Hint(), QString("Horavox"));
    QCOMPARE(rig.log, (QStringList{"remove", "modify"}));
    QVERIFY(!rig.shell.present);
}

void TestTrayIcon::minimizeHidesAndMenuOpensOnlyWhileHidden()
{
    Rig rig;
    QMenu menu;
    rig.tray->setPopupMenu(&menu);
    rig.recordEvents();
    rig.shell.cursor = QPoint(3, 4);

    rig.mouse(0x204);
    rig.shell.minimizeApplication();
    rig.mouse(0x204);
    rig.shell.restoreApplication();
    rig.mouse(0x204);

    QCOMPARE(rig.events(),
             (QStringList{"MouseDown Right 16 @3,4", "hide", "Minimize", "MouseDown Right 16 @3,4",
                          "popup 3,4", "restore", "Restore", "MouseDown Right 16 @3,4"}));
    QCOMPARE(rig.shell.poppedMenu, &menu);
}

void TestTrayIcon::hooksRunTheVirtualOperations()
{
    // A descendant's versions are the ones the application's hooks reach.
    struct Derived final : TTrayIcon
    {
        using TTrayIcon::TTrayIcon;
        void DoMinimize() override { calls << "min"; }
        void DoRestore() override { calls << "res"; }
        QStringList calls;
    };
    FakeShellIcon shell;
    Derived tray(shell, "Horavox", QIcon());
    shell.onMinimize();
    shell.onRestore();
    QCOMPARE(tray.calls, (QStringList{"min", "res"}));
    QCOMPARE(shell.ownTrace, QStringList{"add"});
}

QTEST_MAIN(TestTrayIcon)
