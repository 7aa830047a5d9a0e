/*
 * Reads and writes the program's text files. Reading loads at most a bound of bytes, tells the
 * encoding from a leading byte-order mark, turns UTF-16 into UTF-8 and splits on any line ending.
 * Writing encodes back and replaces the file by writing a temporary sibling, flushing it to disk
 * and renaming it over the target. Temporary names carry the writer's process id, so
 * RemoveStaleTemporaryFiles can later delete those left by processes that have ended. A hook set
 * with SetBeforeRenameHook runs between the flush and the rename.
 */
#include "platform/TextFile.h"

#include "platform/Paths.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Only a mark at the very start decides the encoding; text without one is taken as it is.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEMark = "\xFF\xFE";
constexpr std::string_view Utf16BEMark = "\xFE\xFF";
constexpr char32_t Replacement = 0xFFFD;

// Encodes one code point as one to four UTF-8 bytes chosen by its range: U+00E9 is below 0x800 and
// becomes 0xC3 0xA9.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Next code point of UTF-8 text; malformed sequences give U+FFFD and skip one byte.
char32_t NextUtf8(std::string_view text, std::size_t &pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) { ++pos; return lead; }
    if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; }
    else { ++pos; return Replacement; }
    if (pos + extra >= text.size()) { ++pos; return Replacement; }
    for (int i = 1; i <= extra; ++i) {
        // Only the lead byte is skipped on failure, so the bytes after it are read again as new
        // sequences.
        if ((byte(pos + i) & 0xC0) != 0x80) { ++pos; return Replacement; }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms such as 0xC0 0x80 for U+0000, values past U+10FFFF and surrogate
    // halves.
    if (c < Smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++pos; return Replacement; }
    pos += extra + 1;
    return c;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char16_t u = unit(i);
        i += 2;
        // A high surrogate joins only a following low one. Otherwise it is replaced alone and the
        // next unit is read on its own, so D83D D83D 0041 gives U+FFFD U+FFFD A.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < bytes.size()) {
            const char16_t low = unit(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? Replacement : char32_t(u));
    }
    if (i < bytes.size()) // a stray last byte
        AppendUtf8(out, Replacement);
    return out;
}

// Writes the mark for the chosen byte order, then each code point as one unit or, from U+10000, as
// a surrogate pair. Malformed UTF-8 arrives here as U+FFFD.
std::string EncodeUtf16(std::string_view text, bool bigEndian)
{
    std::string out(bigEndian ? Utf16BEMark : Utf16LEMark);
    const auto put = [&](char16_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = NextUtf8(text, pos);
        if (c >= 0x10000) {
            put(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            put(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            put(static_cast<char16_t>(c));
        }
    }
    return out;
}

// Errors numbered by the operating system: GetLastError values on Windows, errno elsewhere.
std::string SystemMessage(int error)
{
    return std::system_category().message(error);
}

std::error_code SystemError(int error)
{
    return std::error_code(error, std::system_category());
}

// What errno holds, which is the C library's own numbering on every system
// (on Windows not the system's error codes).
std::string ErrnoMessage(int error)
{
    return std::generic_category().message(error);
}

std::error_code ErrnoError(int error)
{
    return std::error_code(error, std::generic_category());
}

} // namespace

// Anything without a known leading mark, empty input included, is teAnsi.
TTextEncoding DetectTextEncoding(std::string_view bytes)
{
    if (bytes.starts_with(Utf8Mark)) return TTextEncoding::teUtf8Bom;
    if (bytes.starts_with(Utf16LEMark)) return TTextEncoding::teUtf16LE;
    if (bytes.starts_with(Utf16BEMark)) return TTextEncoding::teUtf16BE;
    return TTextEncoding::teAnsi;
}

std::string DecodeText(std::string_view bytes, TTextEncoding encoding)
{
    switch (encoding) {
    // The mark is stripped; the UTF-8 after it is kept unchecked.
    case TTextEncoding::teUtf8Bom: return std::string(bytes.substr(Utf8Mark.size()));
    case TTextEncoding::teUtf16LE: return DecodeUtf16(bytes.substr(Utf16LEMark.size()), false);
    case TTextEncoding::teUtf16BE: return DecodeUtf16(bytes.substr(Utf16BEMark.size()), true);
    case TTextEncoding::teAnsi: break;
    }
    return std::string(bytes);
}

std::string EncodeText(std::string_view text, TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::teUtf8Bom: return std::string(Utf8Mark) + std::string(text);
    case TTextEncoding::teUtf16LE: return EncodeUtf16(text, false);
    case TTextEncoding::teUtf16BE: return EncodeUtf16(text, true);
    case TTextEncoding::teAnsi: break;
    }
    return std::string(text);
}

// CR, LF and CR LF each end one line, so "a\r\nb\n\nc" gives "a", "b", "", "c". A final line
// ending adds no empty line, and empty text gives no lines.
std::vector<std::string> SplitTextLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

namespace {

// Appends what one read gave and tells whether the bound is passed: the
// reader asks for one byte past the bound, so that a huge file (or an endless
// device) is recognised without ever holding more than the bound.
void AppendWithinBound(std::string &bytes, const char *chunk, std::size_t count, const std::string &path,
                       std::size_t maxBytes)
{
    bytes.append(chunk, count);
    if (bytes.size() > maxBytes)
        throw EFileTooLarge("The file \"" + NativePath(path) + "\" is larger than " + std::to_string(maxBytes) + " bytes.");
}

// How much the next read asks for: never more than one byte past the bound.
std::size_t NextReadSize(const std::string &bytes, std::size_t maxBytes, std::size_t chunkSize)
{
    // With maxBytes 100 and 95 bytes held, room is 5 and the read asks for 6, so a sixth byte
    // proves the file too large.
    const std::size_t room = maxBytes - bytes.size(); // bytes.size() <= maxBytes here
    return room < chunkSize ? room + 1 : chunkSize;
}

} // namespace

#ifdef _WIN32

std::string ReadFileBytes(const std::string &path, std::size_t maxBytes)
{
    std::ifstream in(FsPath(path), std::ios::binary);
    if (!in)
        throw EFileError("Cannot open file \"" + NativePath(path) + "\". " + ErrnoMessage(errno), ErrnoError(errno));
    std::string bytes;
    char chunk[16384];
    while (in) {
        in.read(chunk, static_cast<std::streamsize>(NextReadSize(bytes, maxBytes, sizeof chunk)));
        AppendWithinBound(bytes, chunk, static_cast<std::size_t>(in.gcount()), path, maxBytes);
    }
    // The loop ends on end of file or on failure; only a clean end of file is success.
    if (in.bad() || !in.eof())
        throw EFileError("Cannot read file \"" + NativePath(path) + "\".");
    return bytes;
}

#else

std::string ReadFileBytes(const std::string &path, std::size_t maxBytes)
{
    // Opened without blocking: a FIFO in the file's place would otherwise
    // hold the program in the open call until some writer came. Read so, a
    // FIFO without a writer is empty, and one whose writer has nothing ready
    // cannot be read; regular files read as always.
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw EFileError("Cannot open file \"" + NativePath(path) + "\". " + ErrnoMessage(errno), ErrnoError(errno));
    // Closes the descriptor on every exit, the throws included.
    struct TClose {
        int Fd;
        ~TClose() { ::close(Fd); }
    } const closer{fd};

    std::string bytes;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, NextReadSize(bytes, maxBytes, sizeof chunk));
        if (n == 0)
            return bytes;
        if (n < 0) {
            // A read interrupted by a signal is simply retried.
            if (errno == EINTR)
                continue;
            throw EFileError("Cannot read file \"" + NativePath(path) + "\". " + ErrnoMessage(errno), ErrnoError(errno));
        }
        AppendWithinBound(bytes, chunk, static_cast<std::size_t>(n), path, maxBytes);
    }
}

#endif

// The bound counts the raw bytes, before any UTF-16 decoding.
std::vector<std::string> ReadTextLines(const std::string &path, std::size_t maxBytes)
{
    const std::string bytes = ReadFileBytes(path, maxBytes);
    return SplitTextLines(DecodeText(bytes, DetectTextEncoding(bytes)));
}

namespace {

constexpr std::string_view TemporaryMark = ".~";
constexpr std::string_view TemporaryExtension = ".tmp";

unsigned long ThisProcess()
{
#ifdef _WIN32
    return ::GetCurrentProcessId();
#else
    return static_cast<unsigned long>(::getpid());
#endif
}

// A name in the target's own folder that no other writer picks: the process
// and a per-process counter.
std::string TemporaryName(const std::string &native)
{
    // Atomic, so threads of one process writing at once each get their own number.
    static std::atomic<unsigned> counter{0};
    return native + std::string(TemporaryMark) + std::to_string(ThisProcess()) + "-" + std::to_string(counter++) +
           std::string(TemporaryExtension);
}

TBeforeRenameHook &BeforeRename()
{
    static TBeforeRenameHook hook;
    return hook;
}

void CallBeforeRename(const std::string &temp)
{
    if (BeforeRename())
        BeforeRename()(temp);
}

// The writer's process in a name TemporaryName made: "<target>.~<pid>-<n>.tmp"
// with a target name of at least one character; nothing for any other name.
std::optional<unsigned long> TemporaryWriter(std::string_view name)
{
    // "scores.txt.~1234-7.tmp" loses ".tmp", finds the last ".~" at 10 and yields 1234. A mark at
    // 0 would leave no target name.
    if (name.size() <= TemporaryExtension.size() || name.substr(name.size() - TemporaryExtension.size()) != TemporaryExtension)
        return std::nullopt;
    name.remove_suffix(TemporaryExtension.size());
    const auto mark = name.rfind(TemporaryMark);
    if (mark == std::string_view::npos || mark == 0)
        return std::nullopt;
    const std::string_view numbers = name.substr(mark + TemporaryMark.size());
    const auto dash = numbers.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.size() <= 10 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !digits(numbers.substr(0, dash)) || !digits(numbers.substr(dash + 1)))
        return std::nullopt;
    return std::stoul(std::string(numbers.substr(0, dash)));
}

// Whether the process is gone for certain: one that may still run, or that
// the system will not tell of, counts as running.
bool ProcessGone(unsigned long pid)
{
#ifdef _WIN32
    // An open failing with ERROR_INVALID_PARAMETER means no such process; any other failure,
    // access denied among them, counts as running.
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr)
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool ended = ::GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    ::CloseHandle(process);
    return ended;
#else
    // kill with 0 would address the caller's process group, and larger values would not survive
    // the cast to pid_t. Signal 0 sends nothing: ESRCH means gone, while EPERM means the process
    // exists.
    if (pid == 0 || pid > static_cast<unsigned long>(INT_MAX))
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
#endif
}

} // namespace

TBeforeRenameHook SetBeforeRenameHook(TBeforeRenameHook Hook)
{
    return std::exchange(BeforeRename(), std::move(Hook));
}

// Deletes temporary files in Folder whose writers have ended. Files of this process, of live or
// unknown processes, and non-regular entries stay. An unreadable folder gives 0.
int RemoveStaleTemporaryFiles(const std::string &Folder)
{
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(FsPath(Folder), error);
    if (error)
        return 0;
    for (const auto &entry : entries) {
        const auto writer = TemporaryWriter(entry.path().filename().string());
        // Files of this process are skipped, since another thread may be writing one right now.
        if (!writer || *writer == ThisProcess() || !ProcessGone(*writer))
            continue;
        std::error_code kind;
        if (!entry.is_regular_file(kind))
            continue;
        if (std::filesystem::remove(entry.path(), kind))
            ++removed;
    }
    return removed;
}

#ifdef _WIN32

// Writes a new temporary beside the target, flushes it and moves it over the target. A failing
// step throws EFileError, deleting the temporary once it exists.
void WriteFileAtomic(const std::string &path, std::string_view content)
{
    const std::wstring target = FsPath(path).wstring();
    const std::string tempName = TemporaryName(NativePath(path));
    const std::wstring temp = FsPath(tempName).wstring();
    // fail throws, so the steps after each call to it run only on success.
    const auto fail = [&](DWORD error, bool removeTemp) {
        if (removeTemp) ::DeleteFileW(temp.c_str());
        throw EFileError("Cannot write file \"" + NativePath(path) + "\". " + SystemMessage(static_cast<int>(error)),
                         SystemError(static_cast<int>(error)));
    };

    // CREATE_NEW refuses an existing name instead of writing into another writer's file.
    const HANDLE file = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        fail(::GetLastError(), false);
    bool written = true;
    while (written && !content.empty()) {
        DWORD count = 0;
        // WriteFile takes a DWORD count, so content goes in pieces of at most 1 MiB.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(content.size(), 1u << 20));
        written = ::WriteFile(file, content.data(), want, &count, nullptr) != 0;
        content.remove_prefix(count);
    }
    // The error is taken before CloseHandle, which could change it.
    if (!written || !::FlushFileBuffers(file)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(file);
        fail(error, true);
    }
    ::CloseHandle(file);
    // The hook sees the finished, flushed temporary just before it replaces the target.
    CallBeforeRename(tempName);
    if (!::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fail(::GetLastError(), true);
}

#else

namespace {

// Loops because write may take only part of the content. EINTR retries; any other error leaves
// errno for the caller.
bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// After the rename the folder entry itself must reach the disk too, or a
// power cut could bring back the old name. Some file systems cannot sync a
// folder; the new content is in place all the same.
void SyncFolder(const std::string &native)
{
    const auto slash = native.rfind('/');
    // "/a/b.txt" gives "/a", "/b.txt" gives "/" and "b.txt" gives ".".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : native.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A link is followed, so that the file it names is replaced and the link
// itself stays (as writing through it in place would).
std::string ResolvedTarget(const std::string &native)
{
    struct stat info {};
    // Only a path that is itself a symbolic link is resolved; realpath then follows the whole
    // chain.
    if (::lstat(native.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return native;
    char *resolved = ::realpath(native.c_str(), nullptr);
    if (!resolved)
        return native; // a dangling link is replaced like a file
    std::string target(resolved);
    ::free(resolved);
    return target;
}

} // namespace

void WriteFileAtomic(const std::string &path, std::string_view content)
{
    const std::string native = ResolvedTarget(NativePath(path));
    // Built from the resolved path, so the temporary shares the folder, and the file system, of
    // the file that rename replaces.
    const std::string temp = TemporaryName(native);
    const auto fail = [&](int error, bool removeTemp) {
        if (removeTemp) ::unlink(temp.c_str());
        throw EFileError("Cannot write file \"" + NativePath(path) + "\". " + SystemMessage(error), SystemError(error));
    };

    // O_EXCL refuses an existing name; for a new file 0666 is narrowed by the umask.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        fail(errno, false);
    // A replaced file keeps the permissions its owner gave it.
    struct stat old {};
    if (::stat(native.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    if (!WriteAll(fd, content) || ::fsync(fd) != 0) {
        // errno is saved before close, which may overwrite it.
        const int error = errno;
        ::close(fd);
        fail(error, true);
    }
    // close can report a late write error, so its failure also stops before the rename.
    if (::close(fd) != 0)
        fail(errno, true);
    CallBeforeRename(temp);
    // rename replaces the target in one step, so readers see the old file or the new one, never a
    // mix.
    if (::rename(temp.c_str(), native.c_str()) != 0)
        fail(errno, true);
    SyncFolder(native);
}

#endif
