// Storage for the book's large arrays, on huge pages where Linux gives them
// on request: 100 000 horses read at random would otherwise miss the address
// translation cache on most look-ups as well as the data cache.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kestrova::form {

template <class T>
class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() noexcept = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (!huge(bytes)) return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
#if defined(__linux__)
        void* p = std::aligned_alloc(kHugePage, roundedUp(bytes));
        if (p == nullptr) throw std::bad_alloc();
        ::madvise(p, roundedUp(bytes), MADV_HUGEPAGE);  // a hint: refused, the pages stay small
        return static_cast<T*>(p);
#else
        return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
#endif
    }

    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (!huge(bytes)) return ::operator delete (p, std::align_val_t{alignof(T)});
        std::free(p);
    }

    template <class U>
    bool operator==(const HugePageAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;

    // Below a huge page the array gains nothing and would round up to one.
    static constexpr bool huge(std::size_t bytes) noexcept {
#if defined(__linux__)
        return bytes >= kHugePage;
#else
        (void)bytes;
        return false;
#endif
    }
    static constexpr std::size_t roundedUp(std::size_t bytes) noexcept {
        return (bytes + kHugePage - 1) / kHugePage * kHugePage;
    }
};

}  // namespace kestrova::form
