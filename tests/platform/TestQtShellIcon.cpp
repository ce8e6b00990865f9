#include "tests/platform/TestQtShellIcon.h"

#include "platform/WindowSystem.h"
#include "platform/linux/QtShellIcon.h"

#include <QDialog>
#include <QLibraryInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QVersionNumber>
#include <QWidget>

#include <memory>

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

QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return "L";
    case Qt::RightButton:
        return "R";
    case Qt::MiddleButton:
        return "M";
    default:
        return "?";
    }
}

// A layer with its icon shown and every mouse signal written down with the
// keys and cursor the layer gives while it is delivered.
struct Rig
{
    explicit Rig(QtShellIcon::Host host) : shell(&window, host)
    {
        // The offscreen platform has no tray; each test says whether one is there.
        shell.setTrayPresence([this] { return trayThere; });
        const auto note = [this](const QString& what) {
            const Qt::KeyboardModifiers keys = shell.keyboardModifiers();
            const QPoint at = shell.cursorPos();
            log << QStringLiteral("%1 %2%3%4 %5,%6")
                       .arg(what)
                       .arg(keys.testFlag(Qt::ShiftModifier) ? 's' : '-')
                       .arg(keys.testFlag(Qt::ControlModifier) ? 'c' : '-')
                       .arg(keys.testFlag(Qt::AltModifier) ? 'a' : '-')
                       .arg(at.x())
                       .arg(at.y());
        };
        QObject::connect(&shell, &ShellIcon::mouseMoved, [note] { note("move"); });
        QObject::connect(&shell, &ShellIcon::mousePressed,
                         [note](Qt::MouseButton b) { note(buttonName(b) + "down"); });
        QObject::connect(&shell, &ShellIcon::mouseReleased,
                         [note](Qt::MouseButton b) { note(buttonName(b) + "up"); });
        QObject::connect(&shell, &ShellIcon::mouseDoubleClicked,
                         [note](Qt::MouseButton b) { note(buttonName(b) + "dbl"); });
        shell.setIcon(colourIcon(Qt::blue));
        shell.setToolTip("Horavox");
        QVERIFY(shell.showIcon());
    }

    QSystemTrayIcon* tray() { return shell.findChild<QSystemTrayIcon*>(); }
    bool trayThere = true;

    // Writes down the application's minimize and restore, and hides the
    // window at a minimize as the notification icon does.
    QStringList& watchApplication()
    {
        hides = QObject::connect(&shell, &ShellIcon::applicationMinimized, [this] {
            hooks << "min";
            shell.hideAppWindow();
        });
        QObject::connect(&shell, &ShellIcon::applicationRestored, [this] { hooks << "res"; });
        return hooks;
    }
    QStringList hooks;
    QMetaObject::Connection hides;

    void sendMouse(QObject* target, QEvent::Type type, Qt::MouseButton button,
                   Qt::KeyboardModifiers mods = {}, QPointF global = {500, 20})
    {
        QMouseEvent e(type, QPointF(1, 1), global, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      mods);
        QCoreApplication::sendEvent(target, &e);
    }

    // Only the actions of the log.
    QStringList actions() const
    {
        QStringList out;
        for (const QString& line : log)
            out << line.section(' ', 0, 0);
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
    QTest::addColumn<QString>("action");
    QTest::newRow("move") << QEvent::MouseMove << Qt::NoButton << "move";
    QTest::newRow("move while pressed") << QEvent::MouseMove << Qt::LeftButton << "move";
    QTest::newRow("left down") << QEvent::MouseButtonPress << Qt::LeftButton << "Ldown";
    QTest::newRow("left up") << QEvent::MouseButtonRelease << Qt::LeftButton << "Lup";
    QTest::newRow("left dbl") << QEvent::MouseButtonDblClick << Qt::LeftButton << "Ldbl";
    QTest::newRow("right down") << QEvent::MouseButtonPress << Qt::RightButton << "Rdown";
    QTest::newRow("right up") << QEvent::MouseButtonRelease << Qt::RightButton << "Rup";
    QTest::newRow("right dbl") << QEvent::MouseButtonDblClick << Qt::RightButton << "Rdbl";
    QTest::newRow("middle down") << QEvent::MouseButtonPress << Qt::MiddleButton << "Mdown";
    QTest::newRow("middle up") << QEvent::MouseButtonRelease << Qt::MiddleButton << "Mup";
    QTest::newRow("middle dbl") << QEvent::MouseButtonDblClick << Qt::MiddleButton << "Mdbl";
    QTest::newRow("back button") << QEvent::MouseButtonPress << Qt::BackButton << "";
    QTest::newRow("press without button") << QEvent::MouseButtonPress << Qt::NoButton << "";
}

void TestQtShellIcon::mapsTrayWidgetEvents()
{
    QFETCH(QEvent::Type, type);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, action);
    Rig rig(QtShellIcon::Host::XEmbed);
    rig.sendMouse(&rig.trayWidget, type, button);
    QCOMPARE(rig.actions(), action.isEmpty() ? QStringList{} : QStringList{action});
}

void TestQtShellIcon::mapsActivations_data()
{
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("trigger clicks and restores")
        << QSystemTrayIcon::Trigger << QStringList{"Ldown", "Lup", "Ldbl"};
    QTest::newRow("context") << QSystemTrayIcon::Context << QStringList{"Rdown", "Rup"};
    QTest::newRow("middle") << QSystemTrayIcon::MiddleClick << QStringList{"Mdown", "Mup"};
    QTest::newRow("double-click") << QSystemTrayIcon::DoubleClick << QStringList{};
    QTest::newRow("unknown") << QSystemTrayIcon::Unknown << QStringList{};
}

void TestQtShellIcon::mapsActivations()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(QStringList, actions);
    Rig rig(QtShellIcon::Host::StatusNotifierItem);
    emit rig.tray()->activated(reason);
    QCOMPARE(rig.actions(), actions);
}

void TestQtShellIcon::trayWidgetEventsCarryTheirState()
{
    Rig rig(QtShellIcon::Host::XEmbed);
    rig.sendMouse(&rig.trayWidget, QEvent::MouseButtonPress, Qt::LeftButton,
                  Qt::ControlModifier | Qt::ShiftModifier, {-30, 700});
    rig.sendMouse(&rig.trayWidget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::AltModifier);
    rig.sendMouse(&rig.trayWidget, QEvent::MouseButtonDblClick, Qt::RightButton);
    // Other widgets' events are not the icon's.
    rig.sendMouse(&rig.window, QEvent::MouseButtonPress, Qt::LeftButton);
    QCOMPARE(rig.log, (QStringList{"Ldown sc- -30,700", "Lup --a 500,20", "Rdbl --- 500,20"}));

    // Once the icon is gone nothing more is sent.
    rig.shell.hideIcon();
    rig.sendMouse(&rig.trayWidget, QEvent::MouseButtonPress, Qt::LeftButton);
    QCOMPARE(rig.log.size(), 3);
}

void TestQtShellIcon::activationsStandInUntilTrayWidgetSeen()
{
    Rig rig(QtShellIcon::Host::StatusNotifierItem);
    emit rig.tray()->activated(QSystemTrayIcon::Trigger);
    emit rig.tray()->activated(QSystemTrayIcon::Context);
    QCOMPARE(rig.actions(), (QStringList{"Ldown", "Lup", "Ldbl", "Rdown", "Rup"}));

    // Where the widget's own events come, activations would only repeat them.
    rig.log.clear();
    rig.sendMouse(&rig.trayWidget, QEvent::MouseButtonPress, Qt::LeftButton);
    emit rig.tray()->activated(QSystemTrayIcon::Trigger);
    QCOMPARE(rig.actions(), QStringList{"Ldown"});
}

void TestQtShellIcon::iconShowsPictureAndTip()
{
    Rig rig(QtShellIcon::Host::XEmbed);
    QSystemTrayIcon* tray = rig.tray();
    QCOMPARE(tray->toolTip(), QString("Horavox"));
    QVERIFY(tray->isVisible());
    QVERIFY(!rig.shell.showIcon());

    const QIcon green = colourIcon(Qt::green);
    rig.shell.setIcon(green);
    rig.shell.setToolTip(QString(70, 't'));
    QCOMPARE(tray->icon().cacheKey(), green.cacheKey());
    QCOMPARE(tray->toolTip(), QString(63, 't'));
    rig.shell.setToolTip("");
    QCOMPARE(tray->toolTip(), QString());

    rig.shell.hideIcon();
    QVERIFY(!tray->isVisible());
    rig.sendMouse(&rig.trayWidget, QEvent::MouseMove, Qt::NoButton);
    QCOMPARE(rig.log, QStringList{});
    // Shown again, it takes mouse actions again.
    QVERIFY(rig.shell.showIcon());
    rig.sendMouse(&rig.trayWidget, QEvent::MouseMove, Qt::NoButton);
    QCOMPARE(rig.actions(), QStringList{"move"});
}

void TestQtShellIcon::menuHandOverDependsOnHost()
{
    QMenu menu;
    menu.addAction("Exit");
    {
        Rig rig(QtShellIcon::Host::XEmbed);
        rig.shell.setContextMenu(&menu);
        QCOMPARE(rig.tray()->contextMenu(), nullptr);
        rig.shell.popUpMenu(&menu, QPoint(40, 50));
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.pos(), QPoint(40, 50));
        menu.hide();
    }
    {
        Rig rig(QtShellIcon::Host::StatusNotifierItem);
        rig.shell.setContextMenu(&menu);
        QCOMPARE(rig.tray()->contextMenu(), &menu);
        rig.shell.popUpMenu(&menu, QPoint(40, 50));
        QVERIFY(!menu.isVisible());
        // Mouse events prove an XEmbed tray after all: the program opens it.
        rig.sendMouse(&rig.trayWidget, QEvent::MouseMove, Qt::NoButton);
        QCOMPARE(rig.tray()->contextMenu(), nullptr);
        rig.shell.setContextMenu(&menu);
        QCOMPARE(rig.tray()->contextMenu(), nullptr);
    }
}

void TestQtShellIcon::windowMinimizeSignalsAndHiddenStateChangeIsNoRestore()
{
    Rig rig(QtShellIcon::Host::XEmbed);
    QStringList& hooks = rig.watchApplication();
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

    // With nothing to hide it the window stays in the taskbar; restoring it
    // from there is told all the same.
    hooks.clear();
    QObject::disconnect(rig.hides);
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
    QStringList& hooks = rig.watchApplication();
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
    QStringList& hooks = rig.watchApplication();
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

// Counts the times a window is hidden: a window mapped anew is hidden and
// shown again.
class HideCounter final : public QObject
{
public:
    explicit HideCounter(QWidget& window) { window.installEventFilter(this); }
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
};

void TestQtShellIcon::unreportedMinimizeIsUndoneByMappingAnew_data()
{
    QTest::addColumn<bool>("activeAtRestore");
    QTest::addColumn<bool>("focusLostAfter");
    QTest::addColumn<int>("mappedAnew");
    // Where minimizing is not reported, the focus is the only sign of it.
    QTest::newRow("without the focus: at once") << false << false << 1;
    // The compositor's focus loss may be read after the request.
    QTest::newRow("focus lost just after the request") << true << true << 1;
    QTest::newRow("focus kept: left as it is") << true << false << 0;
}

void TestQtShellIcon::unreportedMinimizeIsUndoneByMappingAnew()
{
    QFETCH(bool, activeAtRestore);
    QFETCH(bool, focusLostAfter);
    QFETCH(int, mappedAnew);
    Rig rig(QtShellIcon::Host::StatusNotifierItem);
    WindowSystem compositor;
    compositor.reportsMinimize = false;
    rig.shell.setWindowSystem(compositor);
    QWidget other;
    rig.window.show();
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    if (!activeAtRestore) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    HideCounter counter(rig.window);
    rig.shell.restoreApplication();
    if (focusLostAfter) {
        other.show();
        other.activateWindow();
    }
    QTRY_COMPARE_WITH_TIMEOUT(counter.hides, mappedAnew, 2000);
    // Past the watch for a late focus loss: nothing more happens.
    QTest::qWait(700);
    QCOMPARE(counter.hides, mappedAnew);
    QVERIFY(rig.window.isVisible());
    QVERIFY(!rig.shell.isApplicationMinimized());
}

QTEST_MAIN(TestQtShellIcon)
#include "TestQtShellIcon.moc"
