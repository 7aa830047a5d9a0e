#pragma once
// Strict text-to-integer conversion for file formats: the whole text must be
// the number, or there is none. Standard library only.

#include <cstdint>
#include <optional>
#include <string_view>

enum class TIntNotation {
    inDecimal,      // optional sign, decimal digits
    inDecimalOrHex  // the same, or "0x"/"0X" and up to eight hexadecimal digits
};

// The signed 32-bit value of text, or nothing when the text is empty, holds
// anything besides the number, or lies outside the 32-bit range. Hexadecimal
// values fill all 32 bits, so "0xFFFFFFFF" is -1.
std::optional<int32_t> TryStrToInt(std::string_view text, TIntNotation notation = TIntNotation::inDecimal);
