// The columns a run is given to a horse and put in order by, found by name
// in a header beside the columns the rating reads.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/table/column_names.hpp"

namespace kestrova::form {

enum class HorseColumn { Horse, HorseId, Date, Year, Month, Day };

inline constexpr std::size_t kHorseColumnCount = 6;

// The quantity a column gives; its names are in table/column_names.hpp.
constexpr table::Quantity quantityOf(HorseColumn c) noexcept {
    return static_cast<table::Quantity>(static_cast<std::size_t>(table::Quantity::Horse) + static_cast<std::size_t>(c));
}
static_assert(quantityOf(HorseColumn::Day) == table::Quantity::Day, "the horse's quantities in the same order");

struct HorseColumns {
    std::array<std::optional<std::size_t>, kHorseColumnCount> at{};
    std::optional<std::size_t> find(HorseColumn c) const noexcept { return at[static_cast<std::size_t>(c)]; }
    bool datesInParts() const noexcept { return !find(HorseColumn::Date).has_value(); }
};

struct HorseColumnsCheck {
    HorseColumns columns;
    std::vector<std::string> problems;  // messages; empty when the runs can be read
};

// cells are the header's cells as the rating reads them (blanks around
// dropped), spelled as the file spells them. Needs a horse or an identifier,
// and one date: a date column or all three of 年, 月 and 日. A race card
// needs no date (needDate false).
HorseColumnsCheck locateHorseColumns(std::span<const std::string_view> cells, std::span<const std::string_view> spelled,
                                     bool needDate);

// The same for a header as a file spells it: the cells are matched with the
// blanks around them dropped, and named in messages as given.
HorseColumnsCheck locateHorseColumns(std::span<const std::string> header, bool needDate);

}  // namespace kestrova::form
