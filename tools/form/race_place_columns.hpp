// The columns of a race card that tell which race a runner is in and under
// which 馬番, found by the one vocabulary of column names
// (lib/table/column_names.hpp) as the results' columns are.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/table/column_names.hpp"

namespace kestrova::form {

// Year, Month and MonthDay: a date in three columns 年, 月 and 日, as the
// results may give it; 日 is then the day of the month, not of the meeting.
enum class PlaceColumn { Date, Venue, Meeting, Day, Race, RaceId, Number, Year, Month, MonthDay };

inline constexpr std::size_t kPlaceColumnCount = 10;

struct PlaceColumns {
    std::array<std::optional<std::size_t>, kPlaceColumnCount> at{};
    std::optional<std::size_t> find(PlaceColumn c) const noexcept { return at[static_cast<std::size_t>(c)]; }
};

// The column a header cell (blanks around it dropped) names, if any; 日
// (the quantity Day) is taken for the day of the meeting here.
std::optional<PlaceColumn> placeColumnNamed(std::string_view cell);

// The first column of each kind in the header; 日 is the day of the month
// where 年 and 月 stand beside it and no date column does.
PlaceColumns locatePlaceColumns(std::span<const std::string> header);

}  // namespace kestrova::form
