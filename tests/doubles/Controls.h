#pragma once

#include <QObject>
#include <QString>

namespace Controls {

// A window's control or action by its object name, as the forms name them.
// A missing one ends the run with its name rather than a null pointer's crash.
template <class T> T* named(const QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace Controls
