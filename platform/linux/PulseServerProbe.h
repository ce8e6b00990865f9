#pragma once

#include <chrono>

// Whether a sound server answers: the language modules speak through it, and
// without one they would return in silence.
class PulseServerProbe final
{
public:
    static bool reachable(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
};
