#include "platform/ProcessMemory.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Below this a picture spans few pages; one call saves nothing worth having.
constexpr qsizetype BackedPictureBytes = 256 * 1024;

} // namespace

void BackPixelMemory(QImage &image)
{
    if (image.isNull() || image.sizeInBytes() < BackedPictureBytes)
        return;
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Whole pages inside the pixels only: the pages at either end may hold
    // other data and come in on first touch anyway.
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(image.bits());
    const uintptr_t end = begin + static_cast<uintptr_t>(image.sizeInBytes());
    const uintptr_t first = (begin + page - 1) & ~(page - 1);
    const uintptr_t last = end & ~(page - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_POPULATE_WRITE); // a refusal changes nothing
#endif
}

void ShareOneHeapBetweenThreads()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}
