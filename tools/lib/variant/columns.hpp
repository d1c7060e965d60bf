// The columns the variant method reads beside those a record is rated by
// (the finishing position is one of those), found by name in the header:
// which race and day a record belongs to, the race's class, the weight
// carried, and the variant and adjusted columns of a file rated before.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/table/column_names.hpp"

namespace kestrova::variant {

enum class VariantColumn { Date, RaceNumber, RaceId, Class, RaceName, Weight, Variant, Adjusted, Year, Month, Day };

inline constexpr std::size_t kVariantColumnCount = 11;

// The quantity a column gives; its names are in table/column_names.hpp.
inline constexpr std::array<table::Quantity, kVariantColumnCount> kVariantQuantities{
    table::Quantity::Date,     table::Quantity::Race,   table::Quantity::RaceId,  table::Quantity::Class,
    table::Quantity::RaceName, table::Quantity::Weight, table::Quantity::Variant, table::Quantity::Adjusted,
    table::Quantity::Year,     table::Quantity::Month,  table::Quantity::Day};

struct VariantPositions {
    std::array<std::optional<std::size_t>, kVariantColumnCount> at{};
    std::optional<std::size_t> find(VariantColumn c) const noexcept { return at[static_cast<std::size_t>(c)]; }
};

struct VariantHeaderCheck {
    VariantPositions positions;
    std::vector<std::string> problems;  // messages; empty when the header serves
};

// The date (a date column, or all three of 年, 月 and 日), and the race
// number or a race id, are needed; a column named
// twice is a problem. needWeight: --weight-base was given, so the weight
// column is needed too.
VariantHeaderCheck locateVariantColumns(std::span<const std::string_view> header, bool needWeight);

// The column a header cell names, if any.
std::optional<VariantColumn> variantColumnNamed(std::string_view cell);

}  // namespace kestrova::variant
