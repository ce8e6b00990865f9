#pragma once

#include "platform/Autostart.h"
#include "platform/PolyhoraError.h"

#include <QString>

// The desktop's autostart record in memory; `failure` makes changes fail.
class FakeAutostart final : public Autostart
{
public:
    bool isEnabled() const override { return enabled; }
    void setEnabled(bool on) override
    {
        ++changes;
        if (!failure.isEmpty())
            throw PolyhoraError(failure);
        enabled = on;
    }

    bool enabled = false;
    int changes = 0;
    QString failure;
};
