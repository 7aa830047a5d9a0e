/*
 * Keeps the record of results as an ini text. ForEachCount walks every count with its section and
 * key in one fixed order, so FormatRecord and ParseRecord write and read the same keys. Count adds
 * one finished game to a level's counts or to the two-player counts. LoadRecordFile reads and
 * parses the file; when anything in it was unreadable, it moves the file aside and, for a partly
 * read record, writes back what was read. SaveRecordFile replaces the file atomically.
 */
#include "game/GameRecord.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/StrToInt.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// A record is a few hundred bytes; anything far bigger is no record.
constexpr std::size_t MaxRecordFileBytes = 64 * 1024;

// The sections, level by level, as a player editing the file reads them.
constexpr std::array<std::string_view, RecordLevels> LevelSections{"Too Easy", "Easy", "Beginner", "Hard"};
constexpr std::string_view PeopleSection = "Two players";

// Visits each count of the record with its section and key, in file order.
template <typename Record, typename Visit>
void ForEachCount(Record &record, Visit visit)
{
    // The levels come out in LevelSections order, then the two-player section. Because the record
    // type is a template parameter, FormatRecord can pass a const record and ParseRecord a mutable
    // one.
    for (std::size_t i = 0; i < RecordLevels; ++i) {
        visit(LevelSections[i], std::string_view("Wins"), record.Levels[i].Wins);
        visit(LevelSections[i], std::string_view("Losses"), record.Levels[i].Losses);
        visit(LevelSections[i], std::string_view("Draws"), record.Levels[i].Draws);
    }
    visit(PeopleSection, std::string_view("X wins"), record.People.XWins);
    visit(PeopleSection, std::string_view("O wins"), record.People.OWins);
    visit(PeopleSection, std::string_view("Draws"), record.People.Draws);
}

void Increment(uint32_t &count)
{
    // The count saturates rather than wrapping: at 2147483647 it stays there, so it still fits the
    // int32_t that ParseRecord reads back.
    if (count < TGameRecord::MaxCount)
        ++count;
}

bool IsBlank(std::string_view text)
{
    // An empty text counts as blank, because all_of over nothing is true.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

std::string RecordPath(const std::string &folder)
{
    return folder + std::string(RecordFileName);
}

// Moves a damaged record aside, replacing an older one kept so.
bool MoveAside(const std::string &path)
{
    std::error_code error;
    // With the error_code overload, a failed rename gives false instead of throwing.
    std::filesystem::rename(FsPath(path), FsPath(path + std::string(DamagedRecordSuffix)), error);
    return !error;
}

} // namespace

const TLevelRecord &TGameRecord::Level(uint8_t level) const
{
    return Levels[std::min<std::size_t>(level, RecordLevels - 1)];
}

void TGameRecord::Count(const TGameResult &result)
{
    if (result.AgainstComputer) {
        // A level past the hardest is clamped, so level 7 counts at index 3.
        TLevelRecord &level = Levels[std::min<std::size_t>(result.Level, RecordLevels - 1)];
        // The computer winning is the player's loss; any other mark winning is the player's win.
        if (result.Winner == TContent::Empty)
            Increment(level.Draws);
        else if (result.Winner == result.ComputerSide)
            Increment(level.Losses);
        else
            Increment(level.Wins);
        return;
    }
    // Between two people, any winner other than X or O counts as a draw.
    if (result.Winner == TContent::X)
        Increment(People.XWins);
    else if (result.Winner == TContent::O)
        Increment(People.OWins);
    else
        Increment(People.Draws);
}

std::string FormatRecord(const TGameRecord &record)
{
    TIniText text;
    ForEachCount(record, [&](std::string_view section, std::string_view key, const uint32_t &count) {
        text.SetValue(section, key, std::to_string(count));
    });
    return text.Bytes();
}

TRecordRead ParseRecord(std::string_view bytes)
{
    TRecordRead read;
    const TIniText text(bytes);
    int readable = 0;
    int unreadable = 0;
    // The walk fills a zeroed record, so a key missing from the file stays 0 and counts as neither
    // readable nor unreadable.
    ForEachCount(read.Record, [&](std::string_view section, std::string_view key, uint32_t &count) {
        const std::optional<std::string> value = text.Value(section, key);
        if (!value)
            return; // never counted yet
        const std::optional<int32_t> number = TryStrToInt(*value, TIntNotation::inDecimal);
        // A negative or non-numeric value is unreadable and leaves that count at 0.
        if (number && *number >= 0) {
            count = static_cast<uint32_t>(*number);
            ++readable;
        } else {
            ++unreadable;
        }
    });
    // A file with text but no counts (readable 0, unreadable 0, not blank) is rsUnreadable. An
    // empty or whitespace-only file stays rsRead with all zeros. Read counts mixed with bad ones
    // give rsPartlyRead.
    if (readable == 0 && (unreadable > 0 || !IsBlank(bytes)))
        read.Status = TRecordStatus::rsUnreadable;
    else if (unreadable > 0)
        read.Status = TRecordStatus::rsPartlyRead;
    return read;
}

void SaveRecordFile(const std::string &folder, const TGameRecord &record)
{
    WriteFileAtomic(RecordPath(folder), FormatRecord(record));
}

TRecordLoad LoadRecordFile(const std::string &folder)
{
    const std::string path = RecordPath(folder);
    std::error_code error;
    // Only a file known not to exist returns the default, which is rsRead and writable. If exists
    // itself fails, reading is still attempted.
    if (!std::filesystem::exists(FsPath(path), error) && !error)
        return {};

    TRecordLoad load;
    try {
        load.Read = ParseRecord(ReadFileBytes(path, MaxRecordFileBytes));
    } catch (const EFileError &) {
        // Too big, a folder in its place, no permission to read it.
        load.Read = {TRecordStatus::rsUnreadable, {}};
    }
    // A fully read file is left where it is.
    if (load.Read.Status == TRecordStatus::rsRead)
        return load;

    // If the file cannot be moved aside, Writable is false, so later counts do not overwrite it.
    if (!MoveAside(path)) {
        load.Writable = false;
        return load;
    }
    // Only a partly read record is written back. An unreadable one leaves no record.ini until the
    // next count writes one.
    if (load.Read.Status == TRecordStatus::rsPartlyRead) {
        try {
            SaveRecordFile(folder, load.Read.Record);
        } catch (const EFileError &) {
            // The next count writes it again.
        }
    }
    return load;
}
