// A language module whose Speak never returns, as one stuck on a sound
// device would be.
#include <unistd.h>

extern "C" __attribute__((visibility("default"))) void Speak()
{
    for (;;)
        pause();
}
