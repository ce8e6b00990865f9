#pragma once

#include <QString>
#include <functional>

// Desktop notifications: notices the desktop shows outside the program's
// windows, even while those are hidden or on another workspace. One notice
// at a time.
class Notifications
{
public:
    virtual ~Notifications() = default;

    // Shows a notice that asks for attention until it is withdrawn, with
    // one button; `onAction` runs when the user chooses it. It replaces the
    // notice shown before. Without a notification server nothing shows.
    virtual void showUrgent(const QString& title, const QString& body, const QString& actionLabel,
                            std::function<void()> onAction) = 0;
    // Takes the notice away, if one is shown.
    virtual void withdraw() = 0;
};
