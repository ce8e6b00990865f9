#pragma once

// Whether the clock starts with the user's desktop session. The desktop's
// own record of it is the setting: nothing else stores it.
class Autostart
{
public:
    virtual ~Autostart() = default;

    virtual bool isEnabled() const = 0;
    // Throws PolyhoraError, with the reason in words for the user, when the
    // desktop's record cannot be changed.
    virtual void setEnabled(bool enabled) = 0;
};
