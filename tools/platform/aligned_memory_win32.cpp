#include <malloc.h>

#include "platform/aligned_memory.hpp"

namespace kestrova::platform {

// The Windows C runtime has no aligned_alloc: its own pair frees what it
// allocates.
void* allocateAligned(std::size_t alignment, std::size_t bytes) noexcept {
    return ::_aligned_malloc(bytes, alignment);
}

void freeAligned(void* memory) noexcept {
    ::_aligned_free(memory);
}

// Large pages on Windows need a privilege an ordinary user lacks; not asked.
void adviseHugePages(void*, std::size_t) noexcept {}

}  // namespace kestrova::platform
