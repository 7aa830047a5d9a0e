#pragma once
// INI files as the Windows private-profile functions read and write them, for
// every system: section and key names match without regard to case; names and
// values are trimmed of blanks; one pair of matching " or ' around a value is
// removed on read; lines starting with ";" are comments; a name without "="
// is a key without a value (it reads as absent and hides later lines of that
// name); the first matching section and key win; an existing key is replaced
// in place, a new key goes to the end of its section and a new section to the
// end of the file; every other line, understood or not, is kept as it was.
// New lines end in CR LF; any line ending is read. Standard library only.

#include "platform/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class EIniFileException : public std::runtime_error {
public:
    explicit EIniFileException(const std::string &What, std::error_code Code = {})
        : std::runtime_error(What), FCode(Code)
    {
    }

    // What the system said went wrong with the file, where it said anything.
    const std::error_code &Code() const { return FCode; }

private:
    std::error_code FCode;
};

// The text of one INI file held in memory, with the lookup and update rules
// above. Works on bytes so that a file keeps its encoding (byte-order mark)
// and its own line endings through an update.
class TIniText {
public:
    TIniText() = default;
    explicit TIniText(std::string_view bytes);

    // The trimmed text after "=" of the key, less one pair of quotes around
    // it, or nothing when the section or the key is missing or the key has
    // no "=". A present key with nothing after "=" gives "".
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The value as an integer (decimal, or hexadecimal after "0x"); nothing
    // when the key is absent or holds anything else.
    std::optional<int32_t> IntegerValue(std::string_view section, std::string_view key) const;

    // Sets the key's value, creating the section and the key as needed.
    // Raises EIniFileException for names and values that the file could not
    // hold as one line (line breaks, "=" in a key, "]" in a section name).
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole file as bytes, ready to be written.
    std::string Bytes() const;

private:
    struct TLine {
        std::string Text;
        std::string Break; // "\r\n", "\r", "\n", or "" for a last line without one
    };

    std::size_t FindSection(std::string_view section) const; // index of its header, or npos
    std::size_t SectionEnd(std::size_t header) const;        // index of the next header, or the line count
    std::size_t FindKey(std::size_t header, std::string_view key) const;
    void InsertLine(std::size_t index, std::string text);

    TTextEncoding FEncoding = TTextEncoding::teAnsi;
    std::vector<TLine> FLines;
};

// An INI file on disk. Nothing is cached: every read opens the file, every
// write reads it, changes the one value and replaces the file atomically. A
// missing file or key reads as the default. Failures of the file system
// raise EIniFileException.
//
// Many keys at once: Read gives the whole text with one look at the disk,
// and Write replaces the file with a changed text in one atomic step, so a
// batch of changes costs one write and a kill leaves all of them or none.
class TIniFile {
public:
    // More than this is no settings file; such a file is refused rather than
    // loaded into memory.
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    explicit TIniFile(std::string fileName);

    const std::string &FileName() const { return FFileName; }

    bool ValueExists(std::string_view section, std::string_view key) const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // Decimal, or hexadecimal after "0x"; anything else reads as the default.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    // An integer other than 0 is true; a value that is no integer reads as the default.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value); // "1" or "0"

    // The file's text as it is now; empty for a missing file.
    TIniText Read() const;
    // Replaces the file with Text.
    void Write(const TIniText &Text);

private:

    std::string FFileName;
};
