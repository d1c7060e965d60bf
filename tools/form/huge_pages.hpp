// Storage for the book's large arrays, on huge pages where the system gives
// them on request (huge_pages.cpp says why).
#pragma once

#include <cstddef>

namespace kestrova::form {

void* allocateHugePages(std::size_t bytes, std::size_t alignment);
// Whether memory given by allocateHugePages costs nothing until it is first
// written (its pages made then): room for a large array may be asked for
// ahead of its use.
bool untouchedPagesAreFree() noexcept;
void freeHugePages(void* p, std::size_t bytes, std::size_t alignment) noexcept;

template <class T>
class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() noexcept = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(allocateHugePages(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { freeHugePages(p, n * sizeof(T), alignof(T)); }

    template <class U>
    bool operator==(const HugePageAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace kestrova::form
