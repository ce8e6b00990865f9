#include "platform/linux/SessionInstance.h"

#include "platform/linux/FreedesktopApplication.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr const char* NoLanguageError = "org.polyhora.Polyhora.Error.NoLanguage";
constexpr const char* ApplicationInterface = "org.freedesktop.Application";
// The keys of org.freedesktop.Application's platform data.
constexpr const char* ActivationTokenKey = "activation-token";
constexpr const char* StartupIdKey = "desktop-startup-id";

} // namespace

SessionInstance::SessionInstance(QObject* parent) : QObject(parent)
{
    // A child: exported with the object, under its own interface.
    new FreedesktopApplication(*this);
}

SessionInstance::~SessionInstance()
{
    if (!m_registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QString::fromLatin1(ServiceName));
    bus.unregisterObject(QString::fromLatin1(ObjectPath));
}

SessionInstance::Claim SessionInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return Claim::NoBus;
    // The object first, so that a call arriving the moment the name is ours
    // finds it.
    if (!bus.registerObject(QString::fromLatin1(ObjectPath), this,
                            QDBusConnection::ExportScriptableSlots |
                                QDBusConnection::ExportAdaptors))
        return Claim::NoBus;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(QString::fromLatin1(ServiceName),
                                         QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_registered = true;
        return Claim::Owned;
    }
    bus.unregisterObject(QString::fromLatin1(ObjectPath));
    return reply.isValid() ? Claim::AlreadyRunning : Claim::NoBus;
}

namespace {

SessionInstance::Call callRunningCopy(const QString& interface, const QString& method,
                                      const QVariantList& arguments, QString* error,
                                      QString* errorName = nullptr)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return SessionInstance::Call::NotRunning;
    const QString service = QString::fromLatin1(SessionInstance::ServiceName);
    if (!bus.interface()->isServiceRegistered(service).value())
        return SessionInstance::Call::NotRunning;
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QString::fromLatin1(SessionInstance::ObjectPath), interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, SessionInstance::AnswerTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return SessionInstance::Call::Done;
    const QString name = reply.errorName();
    if (errorName)
        *errorName = name;
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
        return SessionInstance::Call::NotRunning; // it ended between the look and the call
    // A copy that is stopped or hung, or that went without answering.
    const bool noAnswer = name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                          name == QLatin1String("org.freedesktop.DBus.Error.Timeout");
    if (error) {
        if (name == QLatin1String(NoLanguageError))
            *error = reply.errorMessage();
        else if (noAnswer)
            *error = SessionInstance::tr("A clock is already running but does not answer.");
        else
            *error = SessionInstance::tr("The running clock did not answer.");
    }
    return noAnswer ? SessionInstance::Call::NoAnswer : SessionInstance::Call::Failed;
}

} // namespace

SessionInstance::Call SessionInstance::callRunning(const QString& method, QString* error)
{
    return callRunningCopy(QString::fromLatin1(InterfaceName), method, {}, error);
}

SessionInstance::Call SessionInstance::speakRunning(const QString& method,
                                                    std::chrono::milliseconds heardWithin,
                                                    QString* error)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QString::fromLatin1(ServiceName);
    // Listening before the call, so that a short phrase cannot end unseen.
    // QtDBus connects a bus signal only by the slot's name.
    SessionInstance receiver;
    if (bus.isConnected())
        bus.connect(service, QString::fromLatin1(ObjectPath), QString::fromLatin1(InterfaceName),
                    QStringLiteral("Spoken"), &receiver, SLOT(spoken(bool)));
    QDBusServiceWatcher watcher(service, bus, QDBusServiceWatcher::WatchForUnregistration);
    const Call call = callRunningCopy(QString::fromLatin1(InterfaceName), method, {}, error);
    if (call != Call::Done)
        return call;

    QEventLoop loop;
    bool ended = false;
    receiver.m_whenHeard = [&loop] { loop.quit(); };
    connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(heardWithin, &loop, &QEventLoop::quit);
    if (!receiver.m_heard)
        loop.exec();
    if (receiver.m_heard && *receiver.m_heard)
        return Call::Done;
    if (error) {
        const bool date = method == QLatin1String("SpeakDate");
        if (receiver.m_heard)
            *error = tr("No language loaded");
        else if (ended)
            *error = date ? tr("The running clock ended before it said the date.")
                          : tr("The running clock ended before it said the time.");
        else
            *error = date ? tr("The running clock did not say the date.")
                          : tr("The running clock did not say the time.");
    }
    return Call::Failed;
}

SessionInstance::Call SessionInstance::activateRunning(const QVariantMap& platformData,
                                                       QString* error)
{
    QString errorName;
    const Call call =
        callRunningCopy(QString::fromLatin1(ApplicationInterface), QStringLiteral("Activate"),
                        {QVariant::fromValue(platformData)}, error, &errorName);
    // A copy of an older version, still running across an upgrade, knows
    // only its own interface.
    if (call == Call::Failed &&
        (errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
         errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface")))
        return callRunning(QStringLiteral("Show"), error);
    return call;
}

QVariantMap SessionInstance::launcherPlatformData()
{
    QVariantMap data;
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty())
        data.insert(QString::fromLatin1(ActivationTokenKey), token);
    const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    if (!startupId.isEmpty())
        data.insert(QString::fromLatin1(StartupIdKey), startupId);
    return data;
}

QString SessionInstance::activationTokenOf(const QVariantMap& platformData)
{
    const QString token = platformData.value(QString::fromLatin1(ActivationTokenKey)).toString();
    if (!token.isEmpty())
        return token;
    return platformData.value(QString::fromLatin1(StartupIdKey)).toString();
}

void SessionInstance::setAction(const QString& name, Action action)
{
    m_actions.insert(name, std::move(action));
}

void SessionInstance::runCalled(const QString& name, const QString& activationToken)
{
    const auto found = m_actions.constFind(name);
    QDBusError::ErrorType knownError = QDBusError::NoError;
    QString errorName;
    QString errorText;
    if (found == m_actions.constEnd()) {
        knownError = QDBusError::InvalidArgs;
        // For the program that called, not for a user.
        errorText = QStringLiteral("No action named \"%1\"").arg(name);
    } else if (*found) {
        QString whyNot = tr("No language loaded");
        if (!(*found)(activationToken, &whyNot)) {
            errorName = QString::fromLatin1(NoLanguageError);
            errorText = whyNot;
        }
    }
    if (errorText.isEmpty() || !calledFromDBus())
        return;
    if (knownError != QDBusError::NoError)
        sendErrorReply(knownError, errorText);
    else
        sendErrorReply(errorName, errorText);
}

void SessionInstance::Show()
{
    runCalled(QStringLiteral("show"), QString());
}

void SessionInstance::Speak()
{
    if (!onSpeak) {
        runCalled(QStringLiteral("speak"), QString());
        return;
    }
    answerSpeakCall(onSpeak(), tr("No language loaded"));
}

void SessionInstance::SpeakDate()
{
    QString whyNot = tr("No language loaded");
    const quint64 phrase = onSpeakDate ? onSpeakDate(&whyNot) : 0;
    answerSpeakCall(phrase, whyNot);
}

void SessionInstance::answerSpeakCall(quint64 phrase, const QString& whyNot)
{
    if (!calledFromDBus())
        return;
    if (phrase == 0)
        sendErrorReply(QString::fromLatin1(NoLanguageError), whyNot);
    else
        m_callers[phrase].insert(message().service());
}

void SessionInstance::phraseEnded(quint64 phrase, bool said)
{
    const QSet<QString> callers = m_callers.take(phrase);
    if (callers.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const QString& caller : callers) {
        // To each caller alone: the signal is its answer, nobody else's.
        QDBusMessage signal = QDBusMessage::createTargetedSignal(
            caller, QString::fromLatin1(ObjectPath), QString::fromLatin1(InterfaceName),
            QStringLiteral("Spoken"));
        signal << said;
        bus.send(signal);
    }
}

void SessionInstance::spoken(bool said)
{
    m_heard = said;
    if (m_whenHeard)
        m_whenHeard();
}
