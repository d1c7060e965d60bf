#include "form/huge_pages.hpp"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kestrova::form {

#if defined(__linux__)
namespace {

// 100 000 horses read at random miss the address translation cache on most
// look-ups as well as the data cache. Measured (bench/form/run.sh, A/B in
// one run): without huge pages history-1M took 0.633 s against 0.601 s and
// history-2M 1.079 s against 1.026 s, 5 % slower.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Below a huge page the array gains nothing and would round up to one.
bool huge(std::size_t bytes) noexcept {
    return bytes >= kHugePage;
}

std::size_t roundedUp(std::size_t bytes) noexcept {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* allocateHugePages(std::size_t bytes, std::size_t alignment) {
    if (!huge(bytes)) return ::operator new (bytes, std::align_val_t{alignment});
    void* p = std::aligned_alloc(kHugePage, roundedUp(bytes));
    if (p == nullptr) throw std::bad_alloc();
    ::madvise(p, roundedUp(bytes), MADV_HUGEPAGE);  // a hint: refused, the pages stay small
    return p;
}

void freeHugePages(void* p, std::size_t bytes, std::size_t alignment) noexcept {
    if (!huge(bytes)) return ::operator delete (p, std::align_val_t{alignment});
    std::free(p);
}

// Large blocks come from the kernel as mappings whose pages are made when
// first touched.
bool untouchedPagesAreFree() noexcept {
    return true;
}

#else  // no huge pages to ask for: the ordinary heap

void* allocateHugePages(std::size_t bytes, std::size_t alignment) {
    return ::operator new (bytes, std::align_val_t{alignment});
}

void freeHugePages(void* p, std::size_t, std::size_t alignment) noexcept {
    ::operator delete (p, std::align_val_t{alignment});
}

bool untouchedPagesAreFree() noexcept {
    return false;
}

#endif

}  // namespace kestrova::form
