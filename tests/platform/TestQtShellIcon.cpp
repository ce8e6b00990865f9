#include "tests/platform/TestQtShellIcon.h"

#include "platform/linux/QtShellIcon.h"

#include <QDialog>
#include <QLibraryInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QVersionNumber>
#include <QWidget>

// Stands in for Qt's XEmbed tray widget, which the layer knows by class name.
class QSystemTrayIconSys : public QWidget
{
    Q_OBJECT
};

namespace {

QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap p(16, 16);
    p.fill(colour);
    return QIcon(p);
}

ShellIconData record(std::uint32_t flags, const QString& tip, const QIcon& icon)
{
    ShellIconData d;
    d.uFlags = flags;
    d.uCallbackMessage = 1025;
    d.szTip = tip;
    d.hIcon = icon;
    return d;
}

// A layer with an icon added and a handler that writes down each message with
// the keys and cursor it can read while handling it.
struct Rig
{
    explicit Rig(QtShellIcon::Host host) : shell(&window, host)
    {
        // The offscreen platform has no tray; each test says whether one is there.
        shell.setTrayPresence([this] { return trayThere; });
        shell.setMessageHandler([this](ShellMessage& m) {
            using K = ShellIcon::ModifierKey;
            const QPoint at = shell.cursorPos();
            log << QStringLiteral("%1 %2 %3 %4%5%6 %7,%8")
                       .arg(m.msg)
                       .arg(m.wParam)
                       .arg(m.lParam, 0, 16)
                       .arg(shell.keyDown(K::Shift) ? 's' : '-')
                       .arg(shell.keyDown(K::Control) ? 'c' : '-')
                       .arg(shell.keyDown(K::Alt) ? 'a' : '-')
                       .arg(at.x())
                       .arg(at.y());
        });
        QVERIFY(shell.addIcon(record(7, "Horavox", colourIcon(Qt::blue))));
    }

    QSystemTrayIcon* tray() { return shell.findChild<QSystemTrayIcon*>(); }
    bool trayThere = true;

    void sendMouse(QObject* target, QEvent::Type type, Qt::MouseButton button,
                   Qt::KeyboardModifiers mods = {}, QPointF global = {500, 20})
    {
        QMouseEvent e(type, QPointF(1, 1), global, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      mods);
        QCoreApplication::sendEvent(target, &e);
    }

    // Only the mouse numbers of the log.
    QStringList mouseNumbers() const
    {
        QStringList out;
        for (const QString& line : log)
            out << line.section(' ', 2, 2);
        return out;
    }

    QWidget window;
    QtShellIcon shell;
    QSystemTrayIconSys trayWidget;
    QStringList log;
};

} // namespace

void TestQtShellIcon::mapsTrayWidgetEvents_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("message");
    QTest::newRow("move") << QEvent::MouseMove << Qt::NoButton << 0x200;
    QTest::newRow("move while pressed") << QEvent::MouseMove << Qt::LeftButton << 0x200;
    QTest::newRow("left down") << QEvent::MouseButtonPress << Qt::LeftButton << 0x201;
    QTest::newRow("left up") << QEvent::MouseButtonRelease << Qt::LeftButton << 0x202;
    QTest::newRow("left dbl") << QEvent::MouseButtonDblClick << Qt::LeftButton << 0x203;
    QTest::newRow("right down") << QEvent::MouseButtonPress << Qt::RightButton << 0x204;
    QTest::newRow("right up") << QEvent::MouseButtonRelease << Qt::RightButton << 0x205;
    QTest::newRow("right dbl") << QEvent::MouseButtonDblClick << Qt::RightButton << 0x206;
    QTest::newRow("middle down") << QEvent::MouseButtonPress << Qt::MiddleButton << 0x207;
    QTest::newRow("middle up") << QEvent::MouseButtonRelease << Qt::MiddleButton << 0x208;
    QTest::newRow("middle dbl") << QEvent::MouseButtonDblClick << Qt::MiddleButton << 0x209;
    QTest::newRow("back button") << QEvent::MouseButtonPress << Qt::BackButton << -1;
    QTest::newRow("press without button") << QEvent::MouseButtonPress << Qt::NoButton << -1;
}

void TestQtShellIcon::mapsTrayWidgetEvents()
{
    QFETCH(QEvent::Type, type);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, message);
    const std::optional<unsigned> got = QtShellIcon::mouseMessage(type, button);
    QCOMPARE(got ? int(*got) : -1, message);
}

void TestQtShellIcon::mapsActivations_data()
{
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<QList<int>>("messages");
    QTest::newRow("trigger clicks and restores")
        << QSystemTrayIcon::Trigger << QList<int>{0x201, 0x202, 0x203};
    QTest::newRow("context") << QSystemTrayIcon::Context << QList<int>{0x204, 0x205};
    QTest::newRow("middle") << QSystemTrayIcon::MiddleClick << QList<int>{0x207, 0x208};
    QTest::newRow("double-click") << QSystemTrayIcon::DoubleClick << QList<int>{};
    QTest::newRow("unknown") << QSystemTrayIcon::Unknown << QList<int>{};
}

void TestQtShellIcon::mapsActivations()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(QList<int>, messages);
    QList<int> got;
    for (unsigned m : QtShellIcon::activationMessages(reason))
        got << int(m);
    QCOMPARE(got, messages);
}

void TestQtShellIcon::trayWidgetEventsReachHandlerWithTheirState()
{
    Rig rig(QtShellIcon::Host::XEmbed);
    rig.sendMouse(&rig.trayWidget, QEvent::MouseButtonPress, Qt::LeftButton,
                  Qt::ControlModifier | Qt::ShiftModifier, {-30, 700});
    rig.sendMouse(&rig.trayWidget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::AltModifier);
    rig.sendMouse(&rig.trayWidget, QEvent::MouseButtonDblClick, Qt::RightButton);
    // Other widgets' events are not the icon's.
    rig.sendMouse(&rig.window, QEvent::MouseButtonPress, Qt::LeftButton);
    QCOMPARE(rig.log, (QStringList{"1025 0 201 sc- -30,700", "1025 0 202 --a 500,20",
                                   "1025 0 206 --- 500,20"}));

    // Once the icon is gone nothing more is sent.
    QVERIFY(rig.shell.removeIcon(record(7, "", QIcon())));
    rig.sendMouse(&rig.trayWidget, QEvent::MouseButtonPress, Qt::LeftButton);
    QCOMPARE(rig.log.size(), 3);
}

void TestQtShellIcon::activationsStandInUntilTrayWidgetSeen()
{
    Rig rig(QtShellIcon::Host::StatusNotifierItem);
    emit rig.tray()->activated(QSystemTrayIcon::Trigger);
    emit rig.tray()->activated(QSystemTrayIcon::Context);
    QCOMPARE(rig.mouseNumbers(), (QStringList{"201", "202", "203", "204", "205"}));

    // Where the widget's own events come, activations would only repeat them.
    rig.log.clear();
    rig.sendMouse(&rig.trayWidget, QEvent::MouseButtonPress, Qt::LeftButton);
    emit rig.tray()->activated(QSystemTrayIcon::Trigger);
    QCOMPARE(rig.mouseNumbers(), QStringList{"201"});
}

void TestQtShellIcon::iconTakesOnlyNamedMembers()
{
    Rig rig(QtShellIcon::Host::XEmbed);
    QSystemTrayIcon* tray = rig.tray();
    const QIcon blue = tray->icon();
    QCOMPARE(tray->toolTip(), QString("Horavox"));
    QVERIFY(tray->isVisible());
    QVERIFY(!rig.shell.addIcon(record(7, "again", QIcon())));

    // No NIF_ICON: the picture stays; no NIF_TIP: no tip.
    QVERIFY(rig.shell.modifyIcon(record(1, "ignored", colourIcon(Qt::red))));
    QCOMPARE(tray->icon().cacheKey(), blue.cacheKey());
    QCOMPARE(tray->toolTip(), QString());

    const QIcon green = colourIcon(Qt::green);
    QVERIFY(rig.shell.modifyIcon(record(6, "Tip", green)));
    QCOMPARE(tray->icon().cacheKey(), green.cacheKey());
    QCOMPARE(tray->toolTip(), QString("Tip"));
    // Without NIF_MESSAGE the callback set before stays.
    rig.sendMouse(&rig.trayWidget, QEvent::MouseMove, Qt::NoButton);
    QCOMPARE(rig.mouseNumbers(), QStringList{"200"});

    QVERIFY(rig.shell.removeIcon(record(0, "", QIcon())));
    QVERIFY(!tray->isVisible());
    QVERIFY(!rig.shell.modifyIcon(record(7, "late", QIcon())));
    QVERIFY(!rig.shell.removeIcon(record(0, "", QIcon())));
    QCOMPARE(tray->toolTip(), QString("Tip"));
}

void TestQtShellIcon::menuHandOverDependsOnHost()
{
    QMenu menu;
    menu.addAction("Exit");
    {
        Rig rig(QtShellIcon::Host::XEmbed);
        rig.shell.offerMenu(&menu);
        QCOMPARE(rig.tray()->contextMenu(), nullptr);
        rig.shell.popupMenu(&menu, QPoint(40, 50));
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.pos(), QPoint(40, 50));
        menu.hide();
    }
    {
        Rig rig(QtShellIcon::Host::StatusNotifierItem);
        rig.shell.offerMenu(&menu);
        QCOMPARE(rig.tray()->contextMenu(), &menu);
        rig.shell.popupMenu(&menu, QPoint(40, 50));
        QVERIFY(!menu.isVisible());
        // Mouse events prove an XEmbed tray after all: the program opens it.
        rig.sendMouse(&rig.trayWidget, QEvent::MouseMove, Qt::NoButton);
        QCOMPARE(rig.tray()->contextMenu(), nullptr);
        rig.shell.offerMenu(&menu);
        QCOMPARE(rig.tray()->contextMenu(), nullptr);
    }
}

void TestQtShellIcon::windowMinimizeRunsHookAndHiddenStateChangeIsNoRestore()
{
    Rig rig(QtShellIcon::Host::XEmbed);
    QStringList hooks;
    rig.shell.setApplicationHooks(
        [&] {
            hooks << "min";
            rig.shell.hideAppWindow();
        },
        [&] { hooks << "res"; });
    rig.window.show();
    QVERIFY(rig.shell.isAppWindowVisible());

    rig.window.showMinimized();
    QTRY_COMPARE(hooks, QStringList{"min"});
    QVERIFY(!rig.shell.isAppWindowVisible());
    QVERIFY(rig.shell.isApplicationMinimized());

    // The window manager catching up on a hidden window is not a restore.
    rig.window.setWindowState(Qt::WindowNoState);
    QTest::qWait(20);
    QCOMPARE(hooks, QStringList{"min"});
    QVERIFY(rig.shell.isApplicationMinimized());

    rig.shell.restoreApplication();
    QCOMPARE(hooks, (QStringList{"min", "res"}));
    QVERIFY(rig.shell.isAppWindowVisible());
    QVERIFY(!rig.window.isMinimized());

    // Without a minimize hook the window stays in the taskbar; restoring it
    // from there runs the restore hook.
    hooks.clear();
    rig.shell.setApplicationHooks({}, [&] { hooks << "res"; });
    rig.window.showMinimized();
    QVERIFY(rig.shell.isApplicationMinimized());
    // Let the platform's echo of the minimize arrive first.
    QTest::qWait(50);
    rig.window.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(hooks, QStringList{"res"});
    QTest::qWait(50);
    QCOMPARE(hooks, QStringList{"res"});
    QVERIFY(!rig.shell.isApplicationMinimized());
}

void TestQtShellIcon::minimizeHidesNothingWithoutTrayOrBehindModal_data()
{
    QTest::addColumn<bool>("trayThere");
    QTest::addColumn<bool>("modalUp");
    QTest::newRow("no tray") << false << false;
    QTest::newRow("modal dialog up") << true << true;
}

void TestQtShellIcon::minimizeHidesNothingWithoutTrayOrBehindModal()
{
    QFETCH(bool, trayThere);
    QFETCH(bool, modalUp);
    Rig rig(QtShellIcon::Host::XEmbed);
    rig.trayThere = trayThere;
    QStringList hooks;
    rig.shell.setApplicationHooks(
        [&] {
            hooks << "min";
            rig.shell.hideAppWindow();
        },
        [&] { hooks << "res"; });
    rig.window.show();
    QDialog modal(&rig.window);
    if (modalUp)
        modal.open();

    // An ordinary minimize: the window keeps its taskbar entry.
    rig.window.showMinimized();
    QTest::qWait(50);
    rig.shell.minimizeApplication();
    QCOMPARE(hooks, QStringList{});
    QVERIFY(rig.window.isVisible());
    QVERIFY(!rig.shell.isApplicationMinimized());
    QVERIFY(rig.shell.isTrayAvailable() == trayThere);

    // Once a tray is there and nothing modal is up, the next minimize hides.
    modal.hide();
    rig.trayThere = true;
    rig.window.showNormal();
    QTest::qWait(50);
    rig.window.showMinimized();
    QTRY_COMPARE(hooks, QStringList{"min"});
    QVERIFY(!rig.window.isVisible());
}

void TestQtShellIcon::applicationMinimizeAndRestore()
{
    Rig rig(QtShellIcon::Host::XEmbed);
    QStringList hooks;
    rig.shell.setApplicationHooks(
        [&] {
            hooks << "min";
            rig.shell.hideAppWindow();
        },
        [&] { hooks << "res"; });
    rig.shell.restoreApplication(); // not minimized: nothing
    rig.window.show();
    rig.shell.minimizeApplication();
    rig.shell.minimizeApplication();
    QCOMPARE(hooks, QStringList{"min"});
    QVERIFY(!rig.window.isVisible());
    QVERIFY(!rig.window.isMinimized());
    rig.shell.restoreApplication();
    rig.shell.restoreApplication();
    QCOMPARE(hooks, (QStringList{"min", "res"}));
    QVERIFY(rig.window.isVisible());
    QTest::qWait(20);
    QCOMPARE(hooks, (QStringList{"min", "res"}));
}

void TestQtShellIcon::trayWidgetNameCheckedForThisQt()
{
    // The XEmbed tray's mouse events are found on Qt's own tray widget by its
    // private class name, QSystemTrayIconSys, which Qt may change in any
    // release. It was checked against Qt 6.4; under another Qt, check the
    // name in that Qt's X11 tray code and the tray end-to-end test, then
    // raise this version.
    const QVersionNumber running = QLibraryInfo::version();
    QVERIFY2(running.majorVersion() == 6 && running.minorVersion() == 4,
             qPrintable(QStringLiteral("Qt %1: check that its XEmbed tray widget is still "
                                       "called QSystemTrayIconSys")
                            .arg(running.toString())));
}

QTEST_MAIN(TestQtShellIcon)
#include "TestQtShellIcon.moc"
