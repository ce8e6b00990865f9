#include "NumberText.h"

#include "IntText.h"

NumberReading readNumber(const QString& text)
{
    const std::optional<int32_t> value = readInteger(text);
    if (!value)
        return {};
    return {true, *value};
}
