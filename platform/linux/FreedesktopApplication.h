#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class SessionInstance;

// The desktop's own interface of a D-Bus activatable application, on the
// running copy's object beside its own interface: launchers call Activate
// for a start and ActivateAction for the desktop entry's actions, handing
// on the activation token in the platform data. Open is left out: the
// clock opens no files.
class FreedesktopApplication final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // A child of the instance, whose actions it runs.
    explicit FreedesktopApplication(SessionInstance& instance);

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter,
                        const QVariantMap& platformData);

private:
    SessionInstance& m_instance;
};
