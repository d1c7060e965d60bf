// Memory aligned beyond what operator new promises, and the hint that a large
// block be backed by huge pages where the system has them.
#pragma once

#include <cstddef>

namespace kestrova::platform {

// nullptr when there is no memory; alignment a power of two, bytes a
// multiple of it.
void* allocateAligned(std::size_t alignment, std::size_t bytes) noexcept;
void freeAligned(void* memory) noexcept;

// Only a hint: systems without huge pages ignore it.
void adviseHugePages(void* memory, std::size_t bytes) noexcept;

}  // namespace kestrova::platform
