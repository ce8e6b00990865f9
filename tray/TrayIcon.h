#pragma once

#include "platform/ShellIcon.h"

#include <QFlags>
#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>

class QMenu;

enum class TShiftFlag : unsigned
{
    Shift = 1,
    Alt = 2,
    Ctrl = 4,
    Left = 8,
    Right = 16,
    Middle = 32,
};
Q_DECLARE_FLAGS(TShiftState, TShiftFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

enum class TMouseButton
{
    Left = 0,
    Right = 1,
    Middle = 2
};

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TMouseMoveEvent = std::function<void(QObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseEvent =
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// The modifier keys now down: Shift, Ctrl and Alt.
TShiftState ReadShiftState(const ShellIcon& shell);

// Keeps one icon in the desktop's notification area for as long as it lives,
// reports mouse actions on it, opens its menu on a right press while the
// application is hidden, and hides the application's taskbar window when the
// application is minimized.
class TTrayIcon : public QObject
{
    Q_OBJECT
public:
    // Takes the tip from the application's display name and the picture from
    // the application's icon. Throws PolyhoraError when the shell refuses
    // the icon.
    explicit TTrayIcon(ShellIcon& shell, QObject* owner = nullptr);
    TTrayIcon(ShellIcon& shell, const QString& appTitle, const QIcon& appIcon,
              QObject* owner = nullptr);
    ~TTrayIcon() override;

    QString Hint() const { return m_hint; }
    void setHint(const QString& text) { ApplyHint(text); }
    // The component's own icon object. A picture put straight into it does
    // not reach the shell; assign through setIcon.
    QIcon& Icon() { return m_icon; }
    void setIcon(const QIcon& icon) { ApplyIcon(icon); }
    QMenu* PopupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu* menu);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMinimize;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnRestore;

    bool ClickPending() const { return m_clickPending; }

    virtual void ApplyHint(const QString& text);
    virtual void ApplyIcon(const QIcon& icon);
    virtual void ShowPopup();
    virtual void DoClick();
    virtual void DoDblClick();
    virtual void RemoveIcon();
    virtual void DoMouseMove(TShiftState Shift, int X, int Y);
    virtual void DoMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void DoMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void UpdateIcon();
    virtual void DoMinimize();
    virtual void DoRestore();

private:
    struct MouseReading
    {
        TShiftState shift;
        QPoint at;
    };
    // The shift state with the button's flag, then the cursor, as they are
    // when the action is handled.
    MouseReading readMouse(TShiftState button) const;
    // The shell's mouse actions.
    void shellMoved();
    void shellPressed(Qt::MouseButton button);
    void shellReleased(Qt::MouseButton button);

    ShellIcon& m_shell;
    QIcon m_icon;
    // The tooltip the shell shows: the application's title until a hint is
    // written, then the hint, cut to the shell's length.
    QString m_tip;
    QString m_hint;
    QMenu* m_popupMenu = nullptr;
    bool m_clickPending = false;
};
