#include "tray/TrayIcon.h"

#include "platform/PolyhoraError.h"

#include <QApplication>
#include <QMenu>

namespace {

QString cutTip(const QString& text)
{
    QString tip = text.left(ShellIconData::MaxTipLength);
    // Never leave half of a surrogate pair at the end.
    if (!tip.isEmpty() && tip.back().isHighSurrogate())
        tip.chop(1);
    return tip;
}

} // namespace

TShiftState ReadShiftState(const ShellIcon& shell)
{
    TShiftState state;
    if (shell.keyDown(ShellIcon::ModifierKey::Shift))
        state |= TShiftFlag::Shift;
    if (shell.keyDown(ShellIcon::ModifierKey::Control))
        state |= TShiftFlag::Ctrl;
    if (shell.keyDown(ShellIcon::ModifierKey::Alt))
        state |= TShiftFlag::Alt;
    return state;
}

TTrayIcon::TTrayIcon(ShellIcon& shell, QObject* owner)
    : TTrayIcon(shell, QApplication::applicationDisplayName(), QApplication::windowIcon(), owner)
{}

TTrayIcon::TTrayIcon(ShellIcon& shell, const QString& appTitle, const QIcon& appIcon,
                     QObject* owner)
    : QObject(owner), m_shell(shell), m_icon(appIcon)
{
    m_shell.setMessageHandler([this](ShellMessage& message) { HandleTrayMessage(message); });
    m_data.hIcon = m_icon;
    m_data.szTip = cutTip(appTitle);
    m_data.uFlags = ShellIcon::NIF_MESSAGE | ShellIcon::NIF_ICON;
    if (!appTitle.isEmpty())
        m_data.uFlags |= ShellIcon::NIF_TIP;
    m_data.uCallbackMessage = CallbackMessage;
    if (!m_shell.addIcon(m_data)) {
        m_shell.setMessageHandler({});
        throw PolyhoraError(QStringLiteral("Cannot create shell notification icon"));
    }
    m_shell.setApplicationHooks([this] { DoMinimize(); }, [this] { DoRestore(); });
}

TTrayIcon::~TTrayIcon()
{
    // Nothing may call back into a half-destroyed component.
    m_shell.setApplicationHooks({}, {});
    m_shell.setMessageHandler({});
    if (m_popupMenu)
        m_shell.offerMenu(nullptr);
    m_shell.removeIcon(m_data);
}

void TTrayIcon::setPopupMenu(QMenu* menu)
{
    if (menu == m_popupMenu)
        return;
    m_popupMenu = menu;
    m_shell.offerMenu(menu);
}

void TTrayIcon::ApplyHint(const QString& text)
{
    if (text == m_hint)
        return;
    m_hint = text;
    m_data.szTip = cutTip(text);
    if (text.isEmpty())
        m_data.uFlags &= ~ShellIcon::NIF_TIP;
    else
        m_data.uFlags |= ShellIcon::NIF_TIP;
    UpdateIcon();
}

void TTrayIcon::ApplyIcon(const QIcon& icon)
{
    if (&icon == &m_icon)
        return;
    m_icon = icon;
    m_data.hIcon = m_icon;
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
    m_shell.popupMenu(m_popupMenu, m_shell.cursorPos());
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
    m_shell.removeIcon(m_data);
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

void TTrayIcon::HandleTrayMessage(ShellMessage& Message)
{
    switch (Message.msg) {
    case ShellIcon::WM_QUERYENDSESSION:
        Message.result = 1;
        break;
    case ShellIcon::WM_ENDSESSION:
        if (Message.wParam != 0)
            RemoveIcon();
        break;
    case CallbackMessage:
        handleMouse(static_cast<unsigned>(Message.lParam));
        break;
    default:
        break;
    }
}

void TTrayIcon::handleMouse(unsigned mouseMessage)
{
    struct Reading
    {
        TShiftState shift;
        QPoint at;
    };
    // Shift state first, then the cursor, both as they are now.
    const auto read = [this](TShiftState button) {
        Reading r;
        r.shift = ReadShiftState(m_shell) | button;
        r.at = m_shell.cursorPos();
        return r;
    };

    switch (mouseMessage) {
    case ShellIcon::WM_MOUSEMOVE: {
        const Reading r = read({});
        DoMouseMove(r.shift, r.at.x(), r.at.y());
        break;
    }
    case ShellIcon::WM_LBUTTONDOWN: {
        const Reading r = read(TShiftFlag::Left);
        DoMouseDown(TMouseButton::Left, r.shift, r.at.x(), r.at.y());
        m_clickPending = true;
        break;
    }
    case ShellIcon::WM_LBUTTONUP: {
        const Reading r = read(TShiftFlag::Left);
        if (m_clickPending) {
            m_clickPending = false;
            DoClick();
        }
        DoMouseUp(TMouseButton::Left, r.shift, r.at.x(), r.at.y());
        break;
    }
    case ShellIcon::WM_RBUTTONDOWN: {
        const Reading r = read(TShiftFlag::Right);
        DoMouseDown(TMouseButton::Right, r.shift, r.at.x(), r.at.y());
        ShowPopup();
        break;
    }
    case ShellIcon::WM_RBUTTONUP: {
        const Reading r = read(TShiftFlag::Right);
        DoMouseUp(TMouseButton::Right, r.shift, r.at.x(), r.at.y());
        break;
    }
    case ShellIcon::WM_MBUTTONDOWN: {
        const Reading r = read(TShiftFlag::Middle);
        DoMouseDown(TMouseButton::Middle, r.shift, r.at.x(), r.at.y());
        break;
    }
    case ShellIcon::WM_MBUTTONUP: {
        const Reading r = read(TShiftFlag::Middle);
        DoMouseUp(TMouseButton::Middle, r.shift, r.at.x(), r.at.y());
        break;
    }
    case ShellIcon::WM_LBUTTONDBLCLK:
    case ShellIcon::WM_RBUTTONDBLCLK:
    case ShellIcon::WM_MBUTTONDBLCLK:
        DoDblClick();
        break;
    default:
        break;
    }
}

void TTrayIcon::UpdateIcon()
{
    m_shell.modifyIcon(m_data);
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
