#include "platform/largetables.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

#if defined(__linux__)
    constexpr std::size_t hugePage = std::size_t(2) << 20;

    std::size_t mappedSize(std::size_t bytes)
    {
        return (bytes + hugePage - 1) / hugePage * hugePage;
    }
#endif

} // namespace

void* allocateLargeTable(std::size_t bytes) noexcept
{
    if (bytes == 0)
        return nullptr;
#if defined(__linux__)
    if (bytes >= largeTableBytes) {
        const std::size_t size = mappedSize(bytes);
        if (size < bytes)
            return nullptr;
        // One huge page more than needed, so that an aligned block fits; the
        // ends outside it go back at once.
        void* raw = mmap(nullptr, size + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (start + hugePage - 1) / hugePage * hugePage;
        if (aligned > start)
            munmap(raw, aligned - start);
        if (const std::size_t tail = start + size + hugePage - (aligned + size); tail > 0)
            munmap(reinterpret_cast<void*>(aligned + size), tail);
        void* p = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
        // Advice only: where the system has no huge pages the block stays
        // in small ones.
        madvise(p, size, MADV_HUGEPAGE);
#endif
        return p;
    }
#endif
    return std::calloc(bytes, 1);
}

void freeLargeTable(void* p, std::size_t bytes) noexcept
{
    if (!p)
        return;
#if defined(__linux__)
    if (bytes >= largeTableBytes) {
        munmap(p, mappedSize(bytes));
        return;
    }
#endif
    (void)bytes;
    std::free(p);
}

void releaseFreedMemory() noexcept
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
