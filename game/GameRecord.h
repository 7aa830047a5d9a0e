#pragma once
// The record of results: against the computer, the player's wins, losses
// and draws at each level; between two people, X's wins, O's wins and draws.
// A game counts once, when the player leaves its end-of-game dialog.
//
// It is kept in "record.ini" in the data folder, beside settings.ini and
// game.dat, and replaced atomically at every count. A file that is damaged
// or hand-edited loses nothing silently: what can be read is used, the file
// is kept aside as "record.ini.damaged", and the player is told once.
// Standard library only.

#include "game/Board.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The levels the record keeps apart: "Too Easy" to "Hard". A level above the
// hardest plays, and counts, as the hardest.
inline constexpr std::size_t RecordLevels = 4;

// The player's results against the computer at one level.
struct TLevelRecord {
    uint32_t Wins = 0;
    uint32_t Losses = 0;
    uint32_t Draws = 0;

    friend bool operator==(const TLevelRecord &, const TLevelRecord &) = default;
};

// Games between two people at the same board.
struct TPeopleRecord {
    uint32_t XWins = 0;
    uint32_t OWins = 0;
    uint32_t Draws = 0;

    friend bool operator==(const TPeopleRecord &, const TPeopleRecord &) = default;
};

// Who played a finished game and how it ended.
struct TGameResult {
    TContent Winner = TContent::Empty; // Empty: a draw
    // The computer placed a mark in the game: its side is that of the last
    // mark it placed, its level that mark's level.
    bool AgainstComputer = false;
    TContent ComputerSide = TContent::Empty;
    uint8_t Level = 0;

    friend bool operator==(const TGameResult &, const TGameResult &) = default;
};

struct TGameRecord {
    // A count stops here rather than wrapping round.
    static constexpr uint32_t MaxCount = 2147483647;

    std::array<TLevelRecord, RecordLevels> Levels{};
    TPeopleRecord People;

    // The level's results; a level past the hardest is the hardest's.
    const TLevelRecord &Level(uint8_t level) const;
    // Adds one game.
    void Count(const TGameResult &result);

    friend bool operator==(const TGameRecord &, const TGameRecord &) = default;
};

inline constexpr std::string_view RecordFileName = "record.ini";
inline constexpr std::string_view DamagedRecordSuffix = ".damaged";

// What reading a record file found.
enum class TRecordStatus {
    rsRead,        // every count that is there was read (none at all for a missing file)
    rsPartlyRead,  // some counts could not be read and start afresh; the rest were read
    rsUnreadable,  // nothing could be read: the counts start afresh
};

struct TRecordRead {
    TRecordStatus Status = TRecordStatus::rsRead;
    TGameRecord Record;
};

// The file's bytes for a record: a section per level and one for two people.
std::string FormatRecord(const TGameRecord &record);

// A record from a file's bytes. A count that is missing is 0; one that is not
// a whole number from 0 to MaxCount is unreadable.
TRecordRead ParseRecord(std::string_view bytes);

// Writes folder + "record.ini" atomically. Raises EFileError.
void SaveRecordFile(const std::string &folder, const TGameRecord &record);

// Reads folder + "record.ini". A file that could not be read whole is moved
// to "record.ini.damaged" (replacing an older one); when some of it was
// readable, that part is written back as the new record.ini. Writable is
// false when a damaged file could not be moved aside: it must not be written
// over. Raises what finding the data folder raises.
struct TRecordLoad {
    TRecordRead Read;
    bool Writable = true;
};
TRecordLoad LoadRecordFile(const std::string &folder);
