#include "platform/IniFile.h"

#include "platform/Paths.h"
#include "platform/StrToInt.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b)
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

// The section name of a header line "[name]", or nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view line)
{
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    const auto close = text.rfind(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

// A line of a section that names a key: "name=value", or a name alone, which
// is a key without a value: it reads as absent, yet it is the key's line (it
// hides a later line of that name, and a write fills it in).
struct TKeyLine {
    std::string_view Name;
    std::optional<std::string_view> Value; // nothing for a name without "="
};

// Key and value of a key line; blank lines and comments give nothing.
std::optional<TKeyLine> KeyLine(std::string_view line)
{
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';')
        return std::nullopt;
    const auto equals = text.find('=');
    const std::string_view name = Trim(text.substr(0, equals));
    if (name.empty())
        return std::nullopt;
    if (equals == std::string_view::npos)
        return TKeyLine{name, std::nullopt};
    return TKeyLine{name, Trim(text.substr(equals + 1))};
}

// A value as it is read: one pair of matching quotes around it is dropped,
// so a hand-quoted path ("C:\My Pictures") reads as the path. What is inside
// the quotes is kept as it stands, blanks included.
std::string_view Unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

void CheckNames(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view trimmedKey = Trim(key);
    if (Trim(section).empty() || HasLineBreak(section) || section.find(']') != std::string_view::npos)
        throw EIniFileException("Invalid INI section name \"" + std::string(section) + "\".");
    if (trimmedKey.empty() || HasLineBreak(key) || key.find('=') != std::string_view::npos
        || trimmedKey.front() == ';' || trimmedKey.front() == '[')
        throw EIniFileException("Invalid INI key name \"" + std::string(key) + "\".");
    if (HasLineBreak(value))
        throw EIniFileException("The value of INI key \"" + std::string(key) + "\" holds a line break.");
}

} // namespace

// --- TIniText ---

TIniText::TIniText(std::string_view bytes)
    : FEncoding(DetectTextEncoding(bytes))
{
    const std::string text = DecodeText(bytes, FEncoding);
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        const std::size_t breakLength = (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        FLines.push_back({text.substr(start, i - start), text.substr(i, breakLength)});
        i += breakLength - 1;
        start = i + 1;
    }
    if (start < text.size())
        FLines.push_back({text.substr(start), ""});
}

std::size_t TIniText::FindSection(std::string_view section) const
{
    const std::string_view wanted = Trim(section);
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        const auto name = SectionName(FLines[i].Text);
        if (name && SameName(*name, wanted))
            return i;
    }
    return std::string::npos;
}

std::size_t TIniText::SectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < FLines.size() && !SectionName(FLines[i].Text))
        ++i;
    return i;
}

std::size_t TIniText::FindKey(std::size_t header, std::string_view key) const
{
    const std::string_view wanted = Trim(key);
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto line = KeyLine(FLines[i].Text);
        if (line && SameName(line->Name, wanted))
            return i;
    }
    return std::string::npos;
}

std::optional<std::string> TIniText::Value(std::string_view section, std::string_view key) const
{
    const std::size_t header = FindSection(section);
    if (header == std::string::npos)
        return std::nullopt;
    const std::size_t index = FindKey(header, key);
    if (index == std::string::npos)
        return std::nullopt;
    const std::optional<std::string_view> value = KeyLine(FLines[index].Text)->Value;
    if (!value)
        return std::nullopt;
    return std::string(Unquoted(*value));
}

void TIniText::InsertLine(std::size_t index, std::string text)
{
    // The line before may be the file's last, written without a break.
    if (index > 0 && FLines[index - 1].Break.empty())
        FLines[index - 1].Break = "\r\n";
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(index), TLine{std::move(text), "\r\n"});
}

std::optional<int32_t> TIniText::IntegerValue(std::string_view section, std::string_view key) const
{
    const std::optional<std::string> text = Value(section, key);
    if (!text)
        return std::nullopt;
    return TryStrToInt(*text, TIntNotation::inDecimalOrHex);
}

void TIniText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    CheckNames(section, key, value);
    const std::string newValue(Trim(value));

    std::size_t header = FindSection(section);
    if (header == std::string::npos) {
        InsertLine(FLines.size(), "[" + std::string(Trim(section)) + "]");
        header = FLines.size() - 1;
    }
    const std::size_t index = FindKey(header, key);
    if (index != std::string::npos) {
        // In place, under the name the file already uses for the key.
        FLines[index].Text = std::string(KeyLine(FLines[index].Text)->Name) + "=" + newValue;
        return;
    }
    // After the section's last line that is not blank, so that a blank line
    // which separates it from the next section stays where it is.
    std::size_t insertAt = header + 1;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (!Trim(FLines[i].Text).empty())
            insertAt = i + 1;
    InsertLine(insertAt, std::string(Trim(key)) + "=" + newValue);
}

std::string TIniText::Bytes() const
{
    std::string text;
    for (const TLine &line : FLines)
        text += line.Text + line.Break;
    return EncodeText(text, FEncoding);
}

// --- TIniFile ---

TIniFile::TIniFile(std::string fileName)
    : FFileName(std::move(fileName))
{
}

TIniText TIniFile::Read() const
{
    std::error_code error;
    const bool exists = std::filesystem::exists(FsPath(FFileName), error);
    if (error)
        throw EIniFileException("Cannot access INI file \"" + NativePath(FFileName) + "\". " + error.message(), error);
    if (!exists)
        return TIniText();
    try {
        return TIniText(ReadFileBytes(FFileName, MaxFileBytes));
    } catch (const EFileError &e) {
        throw EIniFileException(e.what(), e.Code());
    }
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const
{
    return Read().Value(section, key).has_value();
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    return Read().Value(section, key).value_or(std::string(defaultValue));
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const
{
    return Read().IntegerValue(section, key).value_or(defaultValue);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    TIniText text = Read();
    text.SetValue(section, key, value);
    Write(text);
}

void TIniFile::Write(const TIniText &Text)
{
    try {
        WriteFileAtomic(FFileName, Text.Bytes());
    } catch (const EFileError &e) {
        throw EIniFileException(e.what(), e.Code());
    }
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}
