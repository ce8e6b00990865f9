#include "platform/WindowActivation.h"

#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace WindowActivation {

namespace {

constexpr const char* TokenVariable = "XDG_ACTIVATION_TOKEN";
// How long a window just shown may take to come on screen, in steps.
constexpr int ExposeChecks = 50;
constexpr int ExposeCheckMs = 20;

void activateNow(QWidget& window, const QByteArray& token, bool handOver)
{
    // Qt's Wayland platform reads the variable at the next activation
    // request and takes it out; the X11 platform has no use for it.
    if (handOver)
        qputenv(TokenVariable, token);
    window.raise();
    window.activateWindow();
    // Not taken (the window has no surface): it must not reach a program
    // started later, nor a later activation it does not belong to.
    if (handOver && qgetenv(TokenVariable) == token)
        qunsetenv(TokenVariable);
}

// A compositor finds the window a token names only once it is on screen:
// a window just shown (again) is activated when it is exposed.
void activateWhenExposed(const QPointer<QWidget>& window, const QByteArray& token, bool handOver,
                         int checksLeft)
{
    if (!window)
        return;
    const QWindow* handle = window->windowHandle();
    if (handle && window->isVisible() && !handle->isExposed() && checksLeft > 0) {
        QTimer::singleShot(ExposeCheckMs, window,
                           [=] { activateWhenExposed(window, token, handOver, checksLeft - 1); });
        return;
    }
    activateNow(*window, token, handOver);
}

} // namespace

void raiseAndActivate(QWidget& window, const QString& activationToken)
{
    const QByteArray token = activationToken.toUtf8();
    const bool wayland = WindowSystem::ofPlatform(QGuiApplication::platformName()).activatesByToken;
    const bool handOver = wayland && !token.isEmpty();
    if (wayland)
        activateWhenExposed(QPointer<QWidget>(&window), token, handOver, ExposeChecks);
    else
        activateNow(window, token, handOver);
}

} // namespace WindowActivation
