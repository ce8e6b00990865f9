#include "app/SpokenNotice.h"

#include "app/Accessibility.h"
#include "platform/WindowSystem.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTimer>

namespace {
// Long enough for a screen reader to read the text after it appeared.
constexpr int ShownMs = 5000;
} // namespace

SpokenNotice::SpokenNotice(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_hide(new QTimer(this))
{
    setObjectName(QStringLiteral("SpokenNotice"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    Accessibility::setRole(this, QAccessible::Notification);
    m_hide->setSingleShot(true);
    m_hide->setInterval(ShownMs);
    connect(m_hide, &QTimer::timeout, this, &QWidget::hide);
}

void SpokenNotice::say(const QString& text)
{
    // A Wayland compositor places a window of this kind beside its parent,
    // on the screen, or not at all while the parent is hidden.
    if (!WindowSystem::ofPlatform(QGuiApplication::platformName()).placesWindows)
        return;
    hide();
    setText(text);
    setAccessibleName(text);
    adjustSize();
    // Out of sight: the words are for the ear.
    move(-10 * width() - 10000, -10000);
    show();
    // Qt tells tools of a new window, not that it shows: that is what a
    // screen reader speaks a notification upon.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    m_hide->start();
}
