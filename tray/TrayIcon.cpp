#include "tray/TrayIcon.h"

#include "platform/PolyhoraError.h"

#include <QApplication>
#include <QMenu>

#include <optional>
#include <utility>

namespace {

QString cutTip(const QString& text)
{
    QString tip = text.left(ShellIcon::MaxToolTipLength);
    // Never leave half of a surrogate pair at the end.
    if (!tip.isEmpty() && tip.back().isHighSurrogate())
        tip.chop(1);
    return tip;
}

std::optional<std::pair<TMouseButton, TShiftFlag>> buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return std::pair{TMouseButton::Left, TShiftFlag::Left};
    case Qt::RightButton:
        return std::pair{TMouseButton::Right, TShiftFlag::Right};
    case Qt::MiddleButton:
        return std::pair{TMouseButton::Middle, TShiftFlag::Middle};
    default:
        return std::nullopt;
    }
}

} // namespace

TShiftState ReadShiftState(const ShellIcon& shell)
{
    const Qt::KeyboardModifiers keys = shell.keyboardModifiers();
    TShiftState state;
    if (keys.testFlag(Qt::ShiftModifier))
        state |= TShiftFlag::Shift;
    if (keys.testFlag(Qt::ControlModifier))
        state |= TShiftFlag::Ctrl;
    if (keys.testFlag(Qt::AltModifier))
        state |= TShiftFlag::Alt;
    return state;
}

TTrayIcon::TTrayIcon(ShellIcon& shell, QObject* owner)
    : TTrayIcon(shell, QApplication::applicationDisplayName(), QApplication::windowIcon(), owner)
{}

TTrayIcon::TTrayIcon(ShellIcon& shell, const QString& appTitle, const QIcon& appIcon,
                     QObject* owner)
    : QObject(owner), m_shell(shell), m_icon(appIcon), m_tip(cutTip(appTitle))
{
    connect(&m_shell, &ShellIcon::mouseMoved, this, &TTrayIcon::shellMoved);
    connect(&m_shell, &ShellIcon::mousePressed, this, &TTrayIcon::shellPressed);
    connect(&m_shell, &ShellIcon::mouseReleased, this, &TTrayIcon::shellReleased);
    // Double-clicks read nothing and leave a pending click alone.
    connect(&m_shell, &ShellIcon::mouseDoubleClicked, this, [this] { DoDblClick(); });
    connect(&m_shell, &ShellIcon::sessionEnding, this, [this] { RemoveIcon(); });
    m_shell.setIcon(m_icon);
    m_shell.setToolTip(m_tip);
    if (!m_shell.showIcon()) {
        disconnect(&m_shell, nullptr, this, nullptr);
        throw PolyhoraError(tr("Cannot create shell notification icon"));
    }
    // Through the virtual operations, so that a descendant's versions run.
    connect(&m_shell, &ShellIcon::applicationMinimized, this, [this] { DoMinimize(); });
    connect(&m_shell, &ShellIcon::applicationRestored, this, [this] { DoRestore(); });
}

TTrayIcon::~TTrayIcon()
{
    // Nothing may call back into a half-destroyed component.
    disconnect(&m_shell, nullptr, this, nullptr);
    if (m_popupMenu)
        m_shell.setContextMenu(nullptr);
    m_shell.hideIcon();
}

void TTrayIcon::setPopupMenu(QMenu* menu)
{
    if (menu == m_popupMenu)
        return;
    m_popupMenu = menu;
    m_shell.setContextMenu(menu);
}

void TTrayIcon::ApplyHint(const QString& text)
{
    if (text == m_hint)
        return;
    m_hint = text;
    m_tip = cutTip(text);
    UpdateIcon();
}

void TTrayIcon::ApplyIcon(const QIcon& icon)
{
    if (&icon == &m_icon)
        return;
    m_icon = icon;
    UpdateIcon();
}

void TTrayIcon::ShowPopup()
{
    if (!m_popupMenu)
        return;
    // The menu belongs to the hidden state; while the window is shown its
    // own menus serve.
    if (m_shell.isAppWindowVisible())
        return;
    m_shell.popUpMenu(m_popupMenu, m_shell.cursorPos());
}

void TTrayIcon::DoClick()
{
    if (OnClick)
        OnClick(this);
}

void TTrayIcon::DoDblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TTrayIcon::RemoveIcon()
{
    m_shell.hideIcon();
}

void TTrayIcon::DoMouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TTrayIcon::DoMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TTrayIcon::DoMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

TTrayIcon::MouseReading TTrayIcon::readMouse(TShiftState button) const
{
    // Shift state first, then the cursor, both as they are now.
    const TShiftState shift = ReadShiftState(m_shell) | button;
    return {shift, m_shell.cursorPos()};
}

void TTrayIcon::shellMoved()
{
    const MouseReading r = readMouse({});
    DoMouseMove(r.shift, r.at.x(), r.at.y());
}

void TTrayIcon::shellPressed(Qt::MouseButton qtButton)
{
    const auto button = buttonOf(qtButton);
    if (!button)
        return;
    const MouseReading r = readMouse(button->second);
    DoMouseDown(button->first, r.shift, r.at.x(), r.at.y());
    if (button->first == TMouseButton::Left)
        m_clickPending = true;
    else if (button->first == TMouseButton::Right)
        ShowPopup();
}

void TTrayIcon::shellReleased(Qt::MouseButton qtButton)
{
    const auto button = buttonOf(qtButton);
    if (!button)
        return;
    const MouseReading r = readMouse(button->second);
    // The click comes before the release event.
    if (button->first == TMouseButton::Left && m_clickPending) {
        m_clickPending = false;
        DoClick();
    }
    DoMouseUp(button->first, r.shift, r.at.x(), r.at.y());
}

void TTrayIcon::UpdateIcon()
{
    m_shell.setIcon(m_icon);
    m_shell.setToolTip(m_tip);
}

void TTrayIcon::DoMinimize()
{
    m_shell.hideAppWindow();
    if (OnMinimize)
        OnMinimize(this);
}

void TTrayIcon::DoRestore()
{
    m_shell.restoreAppWindow();
    if (OnRestore)
        OnRestore(this);
}
