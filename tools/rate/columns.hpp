// The seven columns a race record is rated from, found by name in the header.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "kestrova/captions.hpp"

namespace kestrova::rate {

enum class Column { Venue, Going, Surface, Distance, Minutes, Seconds, Tenths };

inline constexpr std::size_t kColumnCount = 7;

// Each column answers to an English name and to the window's own caption.
struct ColumnName {
    std::string_view english;
    std::string_view caption;
};

inline constexpr std::array<ColumnName, kColumnCount> kColumnNames{{
    {"venue", captions::kVenue},
    {"going", captions::kGoing},
    {"surface", captions::kSurface},
    {"distance", captions::kDistance},
    {"minutes", captions::kMinutes},
    {"seconds", captions::kSeconds},
    {"tenths", captions::kTenths},
}};

constexpr const ColumnName& nameOf(Column c) noexcept {
    return kColumnNames[static_cast<std::size_t>(c)];
}

struct ColumnPositions {
    std::array<std::size_t, kColumnCount> at{};
    std::size_t of(Column c) const noexcept { return at[static_cast<std::size_t>(c)]; }
};

struct HeaderProblem {
    enum class Kind { Missing, Doubled } kind;
    Column column;
};

struct HeaderCheck {
    ColumnPositions positions;
    std::vector<HeaderProblem> problems;  // empty when the header is usable
};

// Names match exactly, byte for byte. A column named twice (by either name)
// is a problem too: which of the two to rate by would be a guess.
HeaderCheck locateColumns(std::span<const std::string_view> header);

}  // namespace kestrova::rate
