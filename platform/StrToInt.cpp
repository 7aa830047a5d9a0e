/*
 * Parses a whole string as a signed 32-bit integer. A "0x" prefix, allowed only in inDecimalOrHex,
 * goes to a hexadecimal reader that keeps the raw bits, so "80000000" gives INT32_MIN. Otherwise
 * an optional sign and decimal digits are summed in 64 bits and checked against the range.
 */
#include "platform/StrToInt.h"

namespace {

std::optional<int32_t> ParseHex(std::string_view digits)
{
    // Leading zeros do not count towards the eight digits a 32-bit value has.
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    uint32_t value = 0;
    for (const char c : digits) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return static_cast<int32_t>(value);
}

} // namespace

std::optional<int32_t> TryStrToInt(std::string_view text, TIntNotation notation)
{
    if (notation == TIntNotation::inDecimalOrHex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ParseHex(text.substr(2));

    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping just past 2147483648 keeps the 64-bit sum from overflowing. That one value
        // still passes, so "-2147483648" works, while "2147483648" fails the check after the sign.
        if (value > int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}
