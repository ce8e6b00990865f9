#pragma once

#include <QString>

// The alarm's signals. Both return at once while the sound plays on; a new
// signal cuts off the one before.
class Sound
{
public:
    virtual ~Sound() = default;
    // The desktop's default beep.
    virtual void beep() = 0;
    // A wave file; the default sound when it cannot be played.
    virtual void playWave(const QString& path) = 0;
};
