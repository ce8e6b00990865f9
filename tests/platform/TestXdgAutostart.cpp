#include "platform/PolyhoraError.h"
#include "platform/linux/XdgAutostart.h"
#include "tests/doubles/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Turning the entry on fails with the program's message, which names the
// entry, and the entry still counts as off.
void turningOnIsRefused(XdgAutostart& autostart)
{
    try {
        autostart.setEnabled(true);
        QFAIL("no error");
    } catch (const PolyhoraError& e) {
        QVERIFY2(e.message().startsWith(
                     QStringLiteral("The clock cannot be set to start with the desktop")),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("autostart/org.polyhora.Polyhora.desktop")),
                 qPrintable(e.message()));
    }
    QVERIFY(!autostart.isEnabled());
}

} // namespace

class TestXdgAutostart : public QObject
{
    Q_OBJECT
private slots:
    void entryStartsThisProgramHere();
    void execValueQuotesWhatTheDesktopWouldSplit_data();
    void execValueQuotesWhatTheDesktopWouldSplit();
    void entryTurnedOffByTheDesktopCountsAsOff_data();
    void entryTurnedOffByTheDesktopCountsAsOff();
    void unwritableFolderIsReported();
    void fullDiskKeepsTheEntryAsItWas();
};

void TestXdgAutostart::entryStartsThisProgramHere()
{
    QTemporaryDir home;
    const QString path =
        home.filePath(QStringLiteral("config/autostart/org.polyhora.Polyhora.desktop"));
    XdgAutostart autostart(path, QStringLiteral("/opt/polyhora/lib/polyhora"),
                           QStringLiteral("/opt/polyhora/lib"));
    QVERIFY(!autostart.isEnabled());
    // The folder is made where there is none yet.
    autostart.setEnabled(true);
    QVERIFY(autostart.isEnabled());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArrayList lines = file.readAll().split('\n');
    QCOMPARE(lines.first(), QByteArray("[Desktop Entry]"));
    QVERIFY(lines.contains("Type=Application"));
    QVERIFY(lines.contains("Exec=/opt/polyhora/lib/polyhora"));
    QVERIFY(lines.contains("Path=/opt/polyhora/lib"));
    // A D-Bus activation would bring the window forward.
    for (const QByteArray& line : lines)
        QVERIFY2(!line.startsWith("DBusActivatable"), line.constData());
    // The desktop's own validator takes it, where installed.
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.start(validator, {path});
        QVERIFY(validate.waitForFinished());
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
    }
    autostart.setEnabled(false);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!autostart.isEnabled());
    // Removing what is not there is no error.
    autostart.setEnabled(false);
}

void TestXdgAutostart::execValueQuotesWhatTheDesktopWouldSplit_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/lib/polyhora/polyhora"
                           << "/usr/lib/polyhora/polyhora";
    QTest::newRow("space") << "/home/a b/polyhora"
                           << "\"/home/a b/polyhora\"";
    QTest::newRow("dollar and quote") << "/x/$HOME\"q"
                                      << "\"/x/\\\\$HOME\\\\\"q\"";
    // Four backslashes in the file stand for one in the path.
    QTest::newRow("backslash") << "/x/a\\b"
                               << "\"/x/a\\\\\\\\b\"";
    QTest::newRow("percent") << "/x/100%"
                             << "/x/100%%";
}

void TestXdgAutostart::execValueQuotesWhatTheDesktopWouldSplit()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(XdgAutostart::execValue(program), exec);
}

void TestXdgAutostart::entryTurnedOffByTheDesktopCountsAsOff_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("plain") << QByteArray("[Desktop Entry]\nType=Application\nExec=polyhora\n")
                           << true;
    QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nExec=polyhora\nHidden=true\n") << false;
    QTest::newRow("turned off in GNOME")
        << QByteArray("[Desktop Entry]\nExec=polyhora\nX-GNOME-Autostart-enabled=false\n") << false;
    QTest::newRow("another group's key")
        << QByteArray("[Desktop Entry]\nExec=polyhora\n[Desktop Action show]\nHidden=true\n")
        << true;
}

void TestXdgAutostart::entryTurnedOffByTheDesktopCountsAsOff()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, enabled);
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("org.polyhora.Polyhora.desktop"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    XdgAutostart autostart(path, QStringLiteral("/p/polyhora"), QStringLiteral("/p"));
    QCOMPARE(autostart.isEnabled(), enabled);
    // Ticking the box again writes an entry that starts the clock.
    autostart.setEnabled(true);
    QVERIFY(autostart.isEnabled());
}

void TestXdgAutostart::unwritableFolderIsReported()
{
    QTemporaryDir home;
    // A file where the autostart folder should be: nothing can be made in it,
    // even by root.
    QFile blocker(home.filePath(QStringLiteral("autostart")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XdgAutostart autostart(home.filePath(QStringLiteral("autostart/org.polyhora.Polyhora.desktop")),
                           QStringLiteral("/p/polyhora"), QStringLiteral("/p"));
    turningOnIsRefused(autostart);
}

void TestXdgAutostart::fullDiskKeepsTheEntryAsItWas()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("autostart"));
    SmallDisk disk(folder, QStringLiteral("64k"));
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    const QString path = folder + QStringLiteral("/org.polyhora.Polyhora.desktop");
    // Turned off by the desktop's own settings: a write cut short by the
    // full disk must not leave a file that reads as on, or none at all.
    const QByteArray off = "[Desktop Entry]\nType=Application\nExec=polyhora\nHidden=true\n";
    {
        QFile entry(path);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        QCOMPARE(entry.write(off), off.size());
    }
    disk.fill();
    XdgAutostart autostart(path, QStringLiteral("/p/polyhora"), QStringLiteral("/p"));
    turningOnIsRefused(autostart);
    QFile entry(path);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QCOMPARE(entry.readAll(), off);
}

QTEST_GUILESS_MAIN(TestXdgAutostart)
#include "TestXdgAutostart.moc"
