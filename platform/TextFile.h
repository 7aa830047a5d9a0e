#pragma once
// Whole-file text reading and atomic writing, standard library only (the game
// core and the settings file use them without Qt). Paths are stored paths
// (see Paths.h); they are made native here. Failures raise EFileError, whose
// message names the file in the system's own form, as a player may read it.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class EFileError : public std::runtime_error {
public:
    explicit EFileError(const std::string &What, std::error_code Code = {}) : std::runtime_error(What), FCode(Code) {}

    // What the system said went wrong, where it said anything.
    const std::error_code &Code() const { return FCode; }

private:
    std::error_code FCode;
};

// The file holds more than the caller agreed to read. Nothing beyond the bound
// was loaded into memory.
class EFileTooLarge : public EFileError {
public:
    using EFileError::EFileError;
};

// How a text file is encoded, as its byte-order mark tells. Without a mark
// the text is taken in the system's code page, which is UTF-8 here.
enum class TTextEncoding { teAnsi, teUtf8Bom, teUtf16LE, teUtf16BE };

TTextEncoding DetectTextEncoding(std::string_view bytes);

// The file's text as UTF-8, with the byte-order mark removed.
std::string DecodeText(std::string_view bytes, TTextEncoding encoding);

// UTF-8 text as the bytes of a file in that encoding, mark included.
std::string EncodeText(std::string_view text, TTextEncoding encoding);

// Splits decoded text into lines: CR LF, a lone CR and a lone LF each end a
// line, and a break at the very end starts no further line (so "" has no
// lines and "1\r\n" has one).
std::vector<std::string> SplitTextLines(std::string_view text);

// The file's bytes. Raises EFileTooLarge when it holds more than maxBytes,
// EFileError when it cannot be opened or read. Never waits: a FIFO without a
// writer reads as empty, one with nothing ready raises, and an endless device
// ends at the bound.
std::string ReadFileBytes(const std::string &path, std::size_t maxBytes);

// The file read as text lines: encoding by byte-order mark, then split as
// SplitTextLines does. Raises as ReadFileBytes.
std::vector<std::string> ReadTextLines(const std::string &path, std::size_t maxBytes);

// Replaces the file's content as one step: the bytes go to a temporary file
// in the same folder, which is flushed to disk and then renamed over the
// target. A crash, a full disk or a killed process leaves either the old file
// or the new one, never a mix. Raises EFileError; the old file is untouched.
void WriteFileAtomic(const std::string &path, std::string_view content);

// Removes what writers killed between writing and renaming left in Folder
// (a stored or native path): the temporary files WriteFileAtomic names after
// its process, when that process is gone. Those of a writer still running,
// this one included, and every other file stay. Returns how many went; a
// folder that cannot be read removes nothing.
int RemoveStaleTemporaryFiles(const std::string &Folder);

// For tests: called with the temporary file's native path once its bytes
// are on disk and before the rename, as a kill could strike there. Returns
// the hook that was in place.
using TBeforeRenameHook = std::function<void(const std::string &Temporary)>;
TBeforeRenameHook SetBeforeRenameHook(TBeforeRenameHook Hook);
