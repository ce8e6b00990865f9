#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Reads an integer text: leading spaces, then either an optional sign and
// decimal digits within -2147483647..2147483647, or "$" and one to eight
// hexadecimal digits taken as a 32-bit pattern. Nothing may follow. Nothing
// when the text does not convert.
std::optional<int32_t> readInteger(const QString& text);

// A stored integer text: as readInteger, and a leading "0x"/"0X" of a
// longer text stands for "$".
std::optional<int32_t> strToInt(const QString& text);
