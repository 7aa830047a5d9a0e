// Feeds arbitrary bytes to the saved-game reader as game.dat. Whatever it
// accepts must write back as a file that reads as the same position; what it
// refuses for its size must not be ten lines.
#include "game/SaveGame.h"
#include "platform/TextFile.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TLoadResult result = ParseSavedGame(bytes);
    const std::size_t lines = SplitTextLines(DecodeText(bytes, DetectTextEncoding(bytes))).size();
    if ((result.Status == TLoadStatus::lsInvalidSize) != (lines != 10))
        std::abort();
    if (result.Status == TLoadStatus::lsLoaded) {
        const TLoadResult again = ParseSavedGame(FormatSavedGame(result.Game));
        if (again.Status != TLoadStatus::lsLoaded || !(again.Game == result.Game))
            std::abort();
    }
    return 0;
}
