/*
 * Takes aligned blocks from the C library's heap, so plain free releases them; madvise's result is
 * dropped because a refused hint leaves the block usable.
 */
#include <sys/mman.h>

#include <cstdlib>

#include "platform/aligned_memory.hpp"

namespace kestrova::platform {

void* allocateAligned(std::size_t alignment, std::size_t bytes) noexcept {
    return std::aligned_alloc(alignment, bytes);
}

void freeAligned(void* memory) noexcept {
    std::free(memory);
}

void adviseHugePages(void* memory, std::size_t bytes) noexcept {
    ::madvise(memory, bytes, MADV_HUGEPAGE);
}

}  // namespace kestrova::platform
