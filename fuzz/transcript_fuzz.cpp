// Feeds arbitrary bytes to the reader of a pasted game. Whatever it accepts
// must be legal play from the empty board (checked here by a replay of its
// own), within the size a paste may have, and must write back as a text
// that reads as the same moves.
#include "game/Transcript.h"

#include <cstdlib>
#include <string_view>

namespace {

bool Legal(const std::vector<TMove> &moves)
{
    TContents board{};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const TMove &move = moves[i];
        if (i >= CellCount || move.Side != (i % 2 == 0 ? TContent::X : TContent::O) || move.Cell < 0 ||
            move.Cell > 8 || board[static_cast<std::size_t>(move.Cell)] != TContent::Empty ||
            WinnerOf(board) != TContent::Empty || move.ByComputer)
            return false;
        board[static_cast<std::size_t>(move.Cell)] = move.Side;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::vector<TMove>> moves = ParseTranscript(text);
    if (!moves)
        return 0;
    if (size > MaxTranscriptBytes || !Legal(*moves))
        std::abort();
    const TContent toMove = moves->size() % 2 == 0 ? TContent::X : TContent::O;
    if (ParseTranscript(FormatTranscript(TContents{}, *moves, toMove)) != moves)
        std::abort();
    return 0;
}
