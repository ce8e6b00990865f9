/*
 * Exercises SessionInstance over real D-Bus traffic on a bus started for the run, with callers
 * that are separate connections rather than direct C++ calls. Before each data row a new instance
 * gets recording actions; the test then claims the service name, sends a call and compares the
 * reply with what the actions recorded. The claim is left to the tests, because two of them need
 * the name to be free at first. Caller and service mostly share one thread, so a waiting call has
 * to keep the event loop turning.
 */
#include "PrivateBus.h"
#include "platform/linux/SessionInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

const QString Service = QString::fromLatin1(SessionInstance::ServiceName);
const QString Path = QString::fromLatin1(SessionInstance::ObjectPath);
const QString OwnInterface = QString::fromLatin1(SessionInstance::InterfaceName);
const QString AppInterface = QStringLiteral("org.freedesktop.Application");

} // namespace

// A copy of an older version: its own interface only.
class OlderCopy : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.polyhora.Polyhora")
public Q_SLOTS:
    // Only slots marked scriptable are exported by the registration used below, so the mark is
    // what makes Show callable.
    Q_SCRIPTABLE void Show() { ++shown; }

public:
    // Atomic because the slot runs on the worker thread while the test reads the count from its
    // own.
    QAtomicInt shown = 0;
};

// Qt Test runs these slots in declared order and pairs each one with the slot of the same name
// ending in _data, so renaming one means renaming both.
class TestSessionInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void launcherActivatesWithItsToken_data();
    void launcherActivatesWithItsToken();
    void callsRunTheirAction_data();
    void callsRunTheirAction();
    void laterStartHandsOverItsToken();
    void speakDateAnswersWithWhyNot_data();
    void speakDateAnswersWithWhyNot();
    void olderCopyIsShownThroughItsOwnInterface();

private:
    // A launcher, a script or a later start: a client of its own on the bus.
    QDBusMessage callFromPeer(const QString& interface, const QString& method,
                              const QVariantList& arguments);

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<SessionInstance> m_instance;
    // Names of the actions run, in order. m_tokens grows in step with it, so equal indexes belong
    // to the same call.
    QStringList m_ran;
    QStringList m_tokens;
    // Read when the speak action runs, not when it is set, so a test may change it after init().
    bool m_hasLanguage = true;
};

void TestSessionInstance::initTestCase()
{
    // The bus has to be up before the first sessionBus() call, since Qt opens that shared
    // connection once and keeps it. A skip here skips every test in the class.
    m_bus = std::make_unique<PrivateBus>();
    if (!m_bus->isRunning())
        QSKIP("dbus-daemon could not start a bus");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestSessionInstance::init()
{
    m_ran.clear();
    m_tokens.clear();
    m_hasLanguage = true;
    m_instance = std::make_unique<SessionInstance>();
    for (const char* name : {"show", "speak"}) {
        const QString action = QString::fromLatin1(name);
        // The call is recorded before the result is decided, so a refused speak still shows up in
        // m_ran. The reason pointer is left untouched, which leaves the wording of a refusal to
        // SessionInstance.
        m_instance->setAction(action, [this, action](const QString& token, QString*) {
            m_ran << action;
            m_tokens << token;
            return action != QLatin1String("speak") || m_hasLanguage;
        });
    }
}

void TestSessionInstance::cleanup()
{
    // Dropped here rather than by the assignment in init(), which would build the next instance
    // while the former one still existed and could hold the name.
    m_instance.reset();
}

// BlockWithGui runs an event loop while it waits; a plain blocking call would stop this thread
// from answering itself and end in a timeout after 5000 ms. A repeated call within the run gets
// the same connection back, because Qt looks it up by the name "peer".
QDBusMessage TestSessionInstance::callFromPeer(const QString& interface, const QString& method,
                                               const QVariantList& arguments)
{
    QDBusConnection peer = QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("peer"));
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, interface, method);
    call.setArguments(arguments);
    // The running copy answers from this thread's event loop.
    return peer.call(call, QDBus::BlockWithGui, 5000);
}

void TestSessionInstance::launcherActivatesWithItsToken_data()
{
    QTest::addColumn<QVariantMap>("platformData");
    QTest::addColumn<QString>("token");
    QTest::newRow("no token") << QVariantMap{} << QString();
    QTest::newRow("Wayland") << QVariantMap{{QStringLiteral("activation-token"),
                                             QStringLiteral("kwin-7")}}
                             << QStringLiteral("kwin-7");
    // Older launchers put Wayland's token where X11's startup id goes.
    QTest::newRow("startup id") << QVariantMap{{QStringLiteral("desktop-startup-id"),
                                                QStringLiteral("gnome-9_TIME42")}}
                                << QStringLiteral("gnome-9_TIME42");
    // With both keys present activation-token wins: kwin-7 is expected and gnome-9_TIME42 is
    // ignored.
    QTest::newRow("both")
        << QVariantMap{{QStringLiteral("desktop-startup-id"), QStringLiteral("gnome-9_TIME42")},
                       {QStringLiteral("activation-token"), QStringLiteral("kwin-7")}}
        << QStringLiteral("kwin-7");
}

void TestSessionInstance::launcherActivatesWithItsToken()
{
    QFETCH(QVariantMap, platformData);
    QFETCH(QString, token);
    QCOMPARE(m_instance->claim(), SessionInstance::Claim::Owned);
    const QDBusMessage reply =
        callFromPeer(AppInterface, QStringLiteral("Activate"), {platformData});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(m_ran, QStringList{QStringLiteral("show")});
    QCOMPARE(m_tokens, QStringList{token});
}

void TestSessionInstance::callsRunTheirAction_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<bool>("hasLanguage");
    QTest::addColumn<QString>("ran");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("error");
    const QString noLanguage = QStringLiteral("org.polyhora.Polyhora.Error.NoLanguage");
    const QVariantMap withToken{{QStringLiteral("activation-token"), QStringLiteral("t1")}};
    // Builds the three arguments of ActivateAction: the action's name, its parameter list (empty
    // here, yet still one argument of its own) and the platform data carrying token t1.
    const auto action = [&](const char* name) {
        return QVariantList{QString::fromLatin1(name), QVariant::fromValue(QVariantList{}),
                            withToken};
    };
    QTest::newRow("action show") << AppInterface << "ActivateAction" << action("show") << true
                                 << "show"
                                 << "t1" << QString();
    QTest::newRow("action speak") << AppInterface << "ActivateAction" << action("speak") << true
                                  << "speak"
                                  << "t1" << QString();
    // The action does run and returns false, so the row expects both "speak" in m_ran and an error
    // reply.
    QTest::newRow("action speak, no language")
        << AppInterface << "ActivateAction" << action("speak") << false << "speak"
        << "t1" << noLanguage;
    // No action is set under "dance", so nothing may run and the caller gets the standard D-Bus
    // error for bad arguments.
    QTest::newRow("unknown action")
        << AppInterface << "ActivateAction" << action("dance") << true << QString() << QString()
        << "org.freedesktop.DBus.Error.InvalidArgs";
    QTest::newRow("script Show") << OwnInterface << "Show" << QVariantList{} << true << "show"
                                 << QString() << QString();
    QTest::newRow("script Speak") << OwnInterface << "Speak" << QVariantList{} << true << "speak"
                                  << QString() << QString();
    QTest::newRow("script Speak, no language")
        << OwnInterface << "Speak" << QVariantList{} << false << "speak" << QString() << noLanguage;
}

void TestSessionInstance::callsRunTheirAction()
{
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(bool, hasLanguage);
    QFETCH(QString, ran);
    QFETCH(QString, token);
    QFETCH(QString, error);
    m_hasLanguage = hasLanguage;
    QCOMPARE(m_instance->claim(), SessionInstance::Claim::Owned);
    const QDBusMessage reply = callFromPeer(interface, method, arguments);
    // A successful reply has an empty error name, so this one comparison serves both kinds of row.
    // It comes before the type check so that a failure prints which error arrived.
    QCOMPARE(reply.errorName(), error);
    if (error.endsWith(QLatin1String("NoLanguage")))
        QCOMPARE(reply.errorMessage(), QStringLiteral("No language loaded"));
    QCOMPARE(reply.type(),
             error.isEmpty() ? QDBusMessage::ReplyMessage : QDBusMessage::ErrorMessage);
    QCOMPARE(m_ran, ran.isEmpty() ? QStringList{} : QStringList{ran});
    // When no action is expected the row's token means nothing, and the check of m_ran has already
    // shown that none was recorded.
    if (!ran.isEmpty())
        QCOMPARE(m_tokens, QStringList{token});
}

void TestSessionInstance::speakDateAnswersWithWhyNot_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("method SpeakDate") << OwnInterface << "SpeakDate" << QVariantList{};
    QTest::newRow("action speak-date")
        << AppInterface << "ActivateAction"
        << QVariantList{QStringLiteral("speak-date"), QVariant::fromValue(QVariantList{}),
                        QVariantMap{}};
}

// The date's method and the desktop's action answer at once: with the phrase
// to come, or with the reason nothing will say the date, which a later start
// prints; not with the reason of a clock that has no language at all.
void TestSessionInstance::speakDateAnswersWithWhyNot()
{
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    // What sayDate returns: 0 refuses and fills in the reason, anything else accepts. It is
    // captured by reference, so changing it later changes the answer on both routes.
    quint64 next = 0;
    const auto sayDate = [&next](QString* whyNot) {
        if (next == 0)
            *whyNot = QStringLiteral("This language module cannot say the date.");
        return next;
    };
    m_instance->onSpeakDate = sayDate;
    m_instance->setAction(QStringLiteral("speak-date"),
                          [&](const QString&, QString* whyNot) { return sayDate(whyNot) != 0; });
    QCOMPARE(m_instance->claim(), SessionInstance::Claim::Owned);
    QDBusMessage reply = callFromPeer(interface, method, arguments);
    // The error name is the same as for a missing language; only the message tells the two cases
    // apart.
    QCOMPARE(reply.errorName(), QStringLiteral("org.polyhora.Polyhora.Error.NoLanguage"));
    QCOMPARE(reply.errorMessage(), QStringLiteral("This language module cannot say the date."));
    // With 3 the same call now succeeds: sayDate returns 3, and the action's test against 0 gives
    // true.
    next = 3;
    reply = callFromPeer(interface, method, arguments);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // Neither show nor speak may be triggered as a side effect of asking for the date.
    QVERIFY(m_ran.isEmpty());
}

void TestSessionInstance::laterStartHandsOverItsToken()
{
    QString why;
    // Must come before the claim, while nobody owns the name.
    QCOMPARE(SessionInstance::activateRunning({}, &why), SessionInstance::Call::NotRunning);
    QCOMPARE(m_instance->claim(), SessionInstance::Claim::Owned);
    // Both variables are set to show that the Wayland one is preferred: the action must receive
    // from-the-launcher, not x11-id.
    qputenv("XDG_ACTIVATION_TOKEN", "from-the-launcher");
    qputenv("DESKTOP_STARTUP_ID", "x11-id");
    const QVariantMap data = SessionInstance::launcherPlatformData();
    // Cleared before the next comparison, since a failing QCOMPARE returns at once and would leave
    // the variables set for later tests.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
    QCOMPARE(SessionInstance::activateRunning(data, &why), SessionInstance::Call::Done);
    QCOMPARE(m_ran, QStringList{QStringLiteral("show")});
    QCOMPARE(m_tokens, QStringList{QStringLiteral("from-the-launcher")});
}

void TestSessionInstance::olderCopyIsShownThroughItsOwnInterface()
{
    // It runs in a process of its own in truth: here on a thread of its own,
    // so that this thread's blocking call can be answered.
    QThread thread;
    thread.start();
    auto older = std::make_unique<OlderCopy>();
    // Moved before it is registered, so that incoming calls are delivered on the worker thread's
    // event loop.
    older->moveToThread(&thread);
    QDBusConnection peer =
        QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("older copy"));
    // The object goes on the bus before the name does, so whoever finds the name also finds
    // something to call. m_instance never claims it in this test, which leaves it free for the
    // older copy.
    QVERIFY(peer.registerObject(Path, older.get(), QDBusConnection::ExportScriptableSlots));
    QVERIFY(peer.registerService(Service));
    QString why;
    QCOMPARE(SessionInstance::activateRunning({}, &why), SessionInstance::Call::Done);
    // The object offers no org.freedesktop.Application interface, so a count of 1 means the call
    // arrived through Show, and just once.
    QCOMPARE(older->shown.loadRelaxed(), 1);
    peer.unregisterService(Service);
    peer.unregisterObject(Path);
    QDBusConnection::disconnectFromBus(QStringLiteral("older copy"));
    // The thread must have ended before older is destroyed here, as a QObject may not be deleted
    // while another thread could still be delivering events to it.
    thread.quit();
    thread.wait();
}

// The guiless main creates a QCoreApplication, which gives D-Bus its event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestSessionInstance)
#include "TestSessionInstance.moc"
