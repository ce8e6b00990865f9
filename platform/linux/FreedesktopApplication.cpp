#include "platform/linux/FreedesktopApplication.h"

#include "platform/linux/SessionInstance.h"

FreedesktopApplication::FreedesktopApplication(SessionInstance& instance)
    : QDBusAbstractAdaptor(&instance), m_instance(instance)
{}

void FreedesktopApplication::Activate(const QVariantMap& platformData)
{
    m_instance.runCalled(QStringLiteral("show"), SessionInstance::activationTokenOf(platformData));
}

void FreedesktopApplication::ActivateAction(const QString& actionName, const QVariantList&,
                                            const QVariantMap& platformData)
{
    m_instance.runCalled(actionName, SessionInstance::activationTokenOf(platformData));
}
