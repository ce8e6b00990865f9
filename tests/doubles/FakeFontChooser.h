#pragma once

#include "platform/FontChooser.h"

#include <QList>

// Answers every opening with `answer` (nothing: cancelled) and keeps what it
// was preset to each time.
class FakeFontChooser final : public FontChooser
{
public:
    std::optional<FontChoice> answer;
    QList<FontChoice> presets;

    std::optional<FontChoice> choose(const QString& face, int pointSize) override
    {
        presets << FontChoice{face, pointSize};
        return answer;
    }
};
