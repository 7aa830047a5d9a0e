/*
 * Converts between the stored backslash form and native paths; only non-Windows builds rewrite
 * separators on the way out.
 */
#include "platform/Paths.h"

#include <algorithm>

std::string NativePath(std::string_view stored)
{
    std::string path(stored);
#ifndef _WIN32
    std::replace(path.begin(), path.end(), '\\', '/');
#endif
    return path;
}

std::string StoredPath(std::string_view native)
{
    std::string path(native);
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::filesystem::path FsPath(std::string_view stored)
{
    const std::string native = NativePath(stored);
    // Building from a u8string makes the bytes read as UTF-8, whatever the system's narrow
    // encoding is.
    return std::filesystem::path(std::u8string(native.begin(), native.end()));
}
