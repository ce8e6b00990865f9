#pragma once

#include <QString>
#include <optional>

// A typeface and a size in whole points, as the text display takes them.
struct FontChoice
{
    QString face;
    int pointSize = 0;

    bool operator==(const FontChoice&) const = default;
};

// The desktop's font chooser, preset to the face and the size in force each
// time it opens.
class FontChooser
{
public:
    virtual ~FontChooser() = default;
    // Shows the chooser preset to the given face and size; nothing when the
    // user cancels it.
    virtual std::optional<FontChoice> choose(const QString& face, int pointSize) = 0;
};
