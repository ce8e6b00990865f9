#include "alarm/NumberText.h"

#include "settings_store/IntText.h"

NumberReading readNumber(const QString& text)
{
    const std::optional<int32_t> value = readInteger(text);
    if (!value)
        return {};
    return {true, *value};
}
