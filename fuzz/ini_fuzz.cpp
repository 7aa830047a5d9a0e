// Feeds arbitrary bytes to the INI reader as a settings file, reads the
// program's keys and names taken from the input, then updates one value and
// checks what the private-profile rules promise: the new value reads back
// (less one pair of quotes around it), every other value reads as before,
// and the written bytes read the same.
#include "app/SettingsTransfer.h"
#include "platform/IniFile.h"
#include "platform/StrToInt.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One pair of matching quotes around a value is not part of it.
std::string Unquoted(std::string value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool SameName(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

// Text in a UTF-16 file is stored as UTF-16: only valid UTF-8 comes back
// byte for byte after a write.
bool IsUtf8(const std::string &text)
{
    const std::string bytes = EncodeText(text, TTextEncoding::teUtf16LE);
    return DecodeText(bytes, TTextEncoding::teUtf16LE) == text;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(16);
    const std::string key = input.ConsumeRandomLengthString(16);
    const std::string value = input.ConsumeRandomLengthString(32);
    const std::string file = input.ConsumeRemainingBytesAsString();

    // The program's own keys, from the settings' one table, and one taken
    // from the input.
    std::vector<std::pair<std::string, std::string>> names;
    for (const TSettingsKey &k : SettingsKeys())
        names.emplace_back(k.Section, k.Name);
    names.emplace_back(section, key);

    TIniText text(file);
    std::vector<std::optional<std::string>> before;
    for (const auto &[s, k] : names) {
        before.push_back(text.Value(s, k));
        if (before.back())
            (void)TryStrToInt(*before.back(), TIntNotation::inDecimalOrHex);
    }

    try {
        text.SetValue(section, key, value);
    } catch (const EIniFileException &) {
        Check(text.Bytes() == TIniText(file).Bytes()); // a refused update changes nothing
        return 0;
    }

    const TIniText reread(text.Bytes());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto &[s, k] = names[i];
        const bool updated = SameName(Trimmed(s), Trimmed(section)) && SameName(Trimmed(k), Trimmed(key));
        const std::optional<std::string> expected = updated ? std::optional(Unquoted(Trimmed(value))) : before[i];
        Check(text.Value(s, k) == expected);
        if (DetectTextEncoding(file) == TTextEncoding::teAnsi || DetectTextEncoding(file) == TTextEncoding::teUtf8Bom
            || (IsUtf8(section) && IsUtf8(key) && IsUtf8(value)))
            Check(reread.Value(s, k) == expected);
    }
    return 0;
}
