// Remembers the engine's answers for recently rated entries. The engine is
// pure, and a race history repeats the same venue, going, surface, distance
// and time over and over, so most records need no calculation at all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "kestrova/speed_index.hpp"

namespace kestrova::rate {

class RatingCache {
public:
    // One cache line a slot, 8 MiB in all: most of the distinct entries of
    // decades of results find room, and the size is fixed however long the
    // input is.
    static constexpr std::size_t kSlots = std::size_t{1} << 17;
    static constexpr std::size_t kKeyBytes = 40;   // longer entries are not remembered
    static constexpr std::size_t kTextBytes = 21;  // longer display texts are not remembered

    // The surface and the six texts of an entry packed without ambiguity:
    // each text after its length. Empty when the entry is too long to be
    // remembered.
    class Key {
    public:
        Key() noexcept = default;
        void assign(const RaceEntryView& entry) noexcept;
        void clear() noexcept { size_ = 0; }
        bool usable() const noexcept { return size_ > 0; }
        std::string_view bytes() const noexcept { return {bytes_.data(), size_}; }
        std::size_t hash() const noexcept { return hash_; }

    private:
        std::array<char, kKeyBytes> bytes_;
        std::size_t size_ = 0;
        std::size_t hash_ = 0;
    };

    struct Answer {
        std::optional<CalcFailure> failure;
        std::string_view text;  // valid until the next store()
    };

    RatingCache();

    // Starts loading the slot of the key, so that a find() a little later
    // does not wait for memory.
    void prefetch(const Key& key) const noexcept;
    std::optional<Answer> find(const Key& key) const noexcept;
    // Whether the slot of the key holds some entry, the key's own or another's.
    bool taken(const Key& key) const noexcept;
    void store(const Key& key, const SpeedIndexResult& result) noexcept;

private:
    struct alignas(64) Slot {
        std::uint8_t keySize = 0;  // 0: empty slot
        std::uint8_t textSize = 0;
        std::int8_t failure = -1;  // a CalcFailure, or -1 for an index
        std::array<char, kKeyBytes> key;
        std::array<char, kTextBytes> text;
    };

    static_assert(sizeof(Slot) == 64);

    Slot& slotFor(const Key& key) const noexcept;

    struct FreeSlots {
        void operator()(Slot* slots) const noexcept;
    };
    std::unique_ptr<Slot[], FreeSlots> slots_;
};

}  // namespace kestrova::rate
