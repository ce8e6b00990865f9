#pragma once

#include "platform/Sound.h"

#include <QStringList>

// Records each signal as "beep" or "wave:<path>".
class FakeSound final : public Sound
{
public:
    void beep() override { played << QStringLiteral("beep"); }
    void playWave(const QString& path) override { played << QStringLiteral("wave:") + path; }
    QStringList played;
};
