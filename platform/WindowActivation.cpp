#include "platform/WindowActivation.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

namespace WindowActivation {

void raiseAndActivate(QWidget& window, const QString& activationToken)
{
    constexpr const char* TokenVariable = "XDG_ACTIVATION_TOKEN";
    const QByteArray token = activationToken.toUtf8();
    // Qt's Wayland platform reads the variable at the next activation
    // request and takes it out; the X11 platform has no use for it.
    const bool handOver =
        !token.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (handOver)
        qputenv(TokenVariable, token);
    window.raise();
    window.activateWindow();
    // Not taken (the window has no surface): it must not reach a program
    // started later, nor a later activation it does not belong to.
    if (handOver && qgetenv(TokenVariable) == token)
        qunsetenv(TokenVariable);
}

} // namespace WindowActivation
