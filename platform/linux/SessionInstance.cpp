#include "platform/linux/SessionInstance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>

namespace {

constexpr const char* NoLanguageError = "org.polyhora.Polyhora.Error.NoLanguage";

} // namespace

SessionInstance::SessionInstance(QObject* parent) : QObject(parent) {}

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
                            QDBusConnection::ExportScriptableSlots))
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

SessionInstance::Call SessionInstance::callRunning(const QString& method, QString* error)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return Call::NotRunning;
    const QString service = QString::fromLatin1(ServiceName);
    if (!bus.interface()->isServiceRegistered(service).value())
        return Call::NotRunning;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        service, QString::fromLatin1(ObjectPath), QString::fromLatin1(InterfaceName), method);
    const QDBusMessage reply = bus.call(call, QDBus::Block, AnswerTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return Call::Done;
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
        return Call::NotRunning; // it ended between the look and the call
    // A copy that is stopped or hung, or that went without answering.
    const bool noAnswer = name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                          name == QLatin1String("org.freedesktop.DBus.Error.Timeout");
    if (error) {
        if (name == QLatin1String(NoLanguageError))
            *error = reply.errorMessage();
        else if (noAnswer)
            *error = tr("A clock is already running but does not answer.");
        else
            *error = tr("The running clock did not answer.");
    }
    return noAnswer ? Call::NoAnswer : Call::Failed;
}

void SessionInstance::Show()
{
    if (onShow)
        onShow();
}

void SessionInstance::Speak()
{
    if (!onSpeak || onSpeak())
        return;
    if (calledFromDBus())
        sendErrorReply(QString::fromLatin1(NoLanguageError), tr("No language loaded"));
}
