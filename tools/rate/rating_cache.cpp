/*
 * Keeps speed index answers in a fixed table where a key hashes to exactly one slot, so a
 * collision overwrites and nothing is probed or evicted. An entry is first packed into a Key,
 * which then serves prefetch(), find(), taken() and store(). Each of these checks that the key is
 * usable before touching the table.
 */
#include "rate/rating_cache.hpp"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

namespace kestrova::rate {

void RatingCache::Key::assign(const RaceEntryView& entry) noexcept {
    const std::string_view texts[] = {entry.basyo, entry.jyoutai, entry.kyori, entry.fun, entry.byo, entry.ss};
    std::size_t need = 1;
    for (const std::string_view t : texts) need += 1 + t.size();
    size_ = 0;
    // The surface and six length bytes take 7 of the 40, so the texts may total 33 bytes and each
    // length fits in one char.
    if (need > kKeyBytes) return;
    char* p = bytes_.data();
    *p++ = static_cast<char>(entry.siba);
    for (const std::string_view t : texts) {
        *p++ = static_cast<char>(t.size());
        std::memcpy(p, t.data(), t.size());
        p += t.size();
    }
    // Set before hashing, because bytes() spans size_ bytes.
    size_ = need;
    hash_ = std::hash<std::string_view>{}(bytes());
}

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

// Lookups land all over the table: on huge pages they cost a cache miss, not
// a page walk as well. Where the system offers none, the advice is ignored.
RatingCache::RatingCache() {
    constexpr std::size_t bytes = kSlots * sizeof(Slot);
    // aligned_alloc wants a size that is a multiple of the alignment: 131072 slots of 64 bytes
    // make 8 MiB, four huge pages.
    constexpr std::size_t alignment = bytes >= kHugePage ? kHugePage : alignof(Slot);
    void* memory = std::aligned_alloc(alignment, bytes);
    if (memory == nullptr) throw std::bad_alloc();
    // Advised before the construction below first touches the pages.
    if (bytes >= kHugePage) ::madvise(memory, bytes, MADV_HUGEPAGE);
    Slot* slots = static_cast<Slot*>(memory);
    std::uninitialized_value_construct_n(slots, kSlots);
    slots_.reset(slots);
}

void RatingCache::FreeSlots::operator()(Slot* slots) const noexcept {
    // Pairs with aligned_alloc; delete[] would not.
    std::free(slots);
}

RatingCache::Slot& RatingCache::slotFor(const Key& key) const noexcept {
    // The mask works as a modulo because kSlots is a power of two.
    return slots_[key.hash() & (kSlots - 1)];
}

void RatingCache::prefetch(const Key& key) const noexcept {
    if (key.usable()) __builtin_prefetch(&slotFor(key));
}

std::optional<RatingCache::Answer> RatingCache::find(const Key& key) const noexcept {
    if (!key.usable()) return std::nullopt;
    const Slot& s = slotFor(key);
    // Compares whole keys, since different entries can share a slot. An empty slot has size 0 and
    // never matches a usable key.
    if (std::string_view(s.key.data(), s.keySize) != key.bytes()) return std::nullopt;
    Answer answer;
    if (s.failure >= 0) answer.failure = static_cast<CalcFailure>(s.failure);
    answer.text = std::string_view(s.text.data(), s.textSize);
    return answer;
}

bool RatingCache::taken(const Key& key) const noexcept {
    return key.usable() && slotFor(key).keySize != 0;
}

// A newer entry simply takes the slot of an older one with the same hash.
void RatingCache::store(const Key& key, const SpeedIndexResult& result) noexcept {
    const std::string_view text = result.displayText();
    // Returning here leaves the slot's earlier entry intact.
    if (!key.usable() || text.size() > kTextBytes) return;
    Slot& s = slotFor(key);
    s.keySize = static_cast<std::uint8_t>(key.bytes().size());
    std::memcpy(s.key.data(), key.bytes().data(), key.bytes().size());
    s.failure = result.failure() ? static_cast<std::int8_t>(*result.failure()) : std::int8_t{-1};
    s.textSize = static_cast<std::uint8_t>(text.size());
    std::memcpy(s.text.data(), text.data(), text.size());
}

}  // namespace kestrova::rate
