// Feeds arbitrary bytes to the record reader as record.ini. Whatever it reads
// must write back as a file that reads whole as the same record, and a file
// it could not read at all must hold no count.
#include "game/GameRecord.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TRecordRead read = ParseRecord(bytes);
    if (read.Status == TRecordStatus::rsUnreadable && !(read.Record == TGameRecord{}))
        std::abort();
    const TRecordRead again = ParseRecord(FormatRecord(read.Record));
    if (again.Status != TRecordStatus::rsRead || !(again.Record == read.Record))
        std::abort();
    return 0;
}
