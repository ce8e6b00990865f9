#pragma once

#include "platform/Autostart.h"

#include <QString>

// The desktop's autostart entry of the clock, a desktop entry in
// $XDG_CONFIG_HOME/autostart: written to start the clock with the session,
// removed to stop it. It starts this very program in this working
// directory (which holds the language catalogue), installed or not, and
// by its command line rather than by D-Bus activation, so that the clock
// starts hidden when it was left so.
class XdgAutostart final : public Autostart
{
public:
    XdgAutostart(QString entryPath, QString program, QString workingDirectory);

    // $XDG_CONFIG_HOME/autostart/org.polyhora.Polyhora.desktop.
    static QString defaultPath();

    bool isEnabled() const override;
    void setEnabled(bool enabled) override;

    // The entry's text.
    QByteArray entryText() const;
    // A value of a desktop entry's Exec key that runs `program` as it is.
    static QString execValue(const QString& program);

private:
    QString m_entryPath;
    QString m_program;
    QString m_workingDirectory;
};
