// Days and races as numbers. Each date, venue and race text is given a
// number the first time it is met, so that the key of a record's day or race
// is made and compared without building a text: most records repeat the
// texts of the ones before.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kestrova/race_keys.hpp"

namespace kestrova::variant {

// A date, venue and surface: the date's number and the venue's with the
// surface in its lowest bit.
using DayKey = std::uint64_t;

// The parts of a day's key, as KeyMaker::day() puts them together.
constexpr std::uint32_t dateNumberOf(DayKey day) noexcept {
    return static_cast<std::uint32_t>(day >> 32);
}
constexpr std::uint32_t venueNumberOf(DayKey day) noexcept {
    return static_cast<std::uint32_t>(day & 0xFFFFFFFFu) >> 1;
}
constexpr Surface daySurfaceOf(DayKey day) noexcept {
    return (day & 1) != 0 ? Surface::Dirt : Surface::Turf;
}

// A date, venue and race number; or, from a race-id column, the id's number
// alone.
struct RaceKey {
    std::uint32_t date = 0;
    std::uint32_t venue = 0;
    std::uint32_t number = 0;
    bool byId = false;
    friend bool operator==(const RaceKey&, const RaceKey&) = default;
};

// Every bit of the key stirs every bit of the hash (splitmix64's finish):
// the standard hash of an integer is the integer, whose low bits alone pick
// a slot.
constexpr std::uint64_t mixBits(std::uint64_t z) noexcept {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct RaceKeyHash {
    std::size_t operator()(const RaceKey& k) const noexcept {
        const std::uint64_t a = std::uint64_t{k.date} << 32 | k.venue;
        const std::uint64_t b = std::uint64_t{k.number} << 1 | (k.byId ? 1 : 0);
        return static_cast<std::size_t>(mixBits(a ^ mixBits(b)));
    }
};

// A venue as the table writes it (東京 for 5東京8, 東京11R or Tokyo) or, for
// one the table does not know, as written without its blanks.
std::string_view venueKeyOf(std::string_view venue) noexcept;

class KeyMaker {
public:
    KeyMaker();

    // Dates meet as dateKey() reads them (2024/10/27 and 20241027 are one
    // day), venues as venueKeyOf() does, race numbers as raceNumberKey().
    DayKey day(std::string_view date, std::string_view venue, Surface surface);
    RaceKey race(std::string_view date, std::string_view venue, std::string_view number);
    // A race-id column's text, without its blanks.
    RaceKey raceWithId(std::string_view id);

    // The dates and venues as read (2024-10-27, 東京), by the numbers a
    // DayKey holds: what a file of days is written with, so that reading it
    // back meets the same days.
    std::vector<std::string_view> datesRead() const { return byNumber(dates_); }
    std::vector<std::string_view> venuesRead() const { return byNumber(venues_); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    using Numbers = std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>>;

    // The spellings met last, a few of each kind: a table's venues and race
    // numbers take turns, and a look at these is cheaper than the tables.
    // Short spellings only (dates, venues, numbers are), held in place and
    // compared as two words.
    struct Recent {
        static constexpr std::size_t kSlots = 64;
        static constexpr std::size_t kLongest = 16;
        struct Slot {
            std::array<char, kLongest> bytes{};
            std::size_t size = kLongest + 1;  // none held
            std::uint32_t number = 0;
        };
        std::array<Slot, kSlots> slots;

        static std::array<char, kLongest> padded(std::string_view text) noexcept {
            std::array<char, kLongest> bytes{};
            std::char_traits<char>::copy(bytes.data(), text.data(), text.size());
            return bytes;
        }
        // FNV-1a over the few bytes: the ten venues' kanji differ in their
        // middle bytes, and the last ones alone would put several in one slot.
        static std::size_t slotOf(std::string_view text) noexcept {
            std::uint32_t h = 2166136261u;
            for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
            return (h ^ (h >> 16)) % kSlots;
        }
    };
    struct Kind {
        Recent recent;
        Numbers written;  // every spelling met
        Numbers read;     // every text as read: 2024-10-27, 東京, 11
    };

    // A field's number: looked up among the recent spellings, then among
    // all as written, then as read, so that each spelling is read only once.
    // The first look is here, where the caller inlines it.
    template <class Read>
    std::uint32_t numberOf(Kind& kind, std::string_view field, Read&& reading) {
        if (field.size() > Recent::kLongest) return numberMet(kind, field, reading);
        Recent::Slot& slot = kind.recent.slots[Recent::slotOf(field)];
        if (slot.size == field.size() && slot.bytes == Recent::padded(field)) return slot.number;
        const std::uint32_t number = numberMet(kind, field, reading);
        slot = {Recent::padded(field), field.size(), number};
        return number;
    }
    template <class Read>
    std::uint32_t numberMet(Kind& kind, std::string_view field, Read& reading);
    std::uint32_t venueNumber(std::string_view field);
    static std::vector<std::string_view> byNumber(const Kind& kind);

    Kind dates_, venues_, numbers_;
    Numbers ids_;
};

}  // namespace kestrova::variant
