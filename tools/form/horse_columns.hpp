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

namespace kestrova::form {

enum class HorseColumn { Horse, HorseId, Date, Year, Month, Day };

inline constexpr std::size_t kHorseColumnCount = 6;

// English names in any ASCII case, Japanese ones exactly, as the rating's
// columns are named.
struct HorseColumnName {
    std::string_view english;
    std::array<std::string_view, 2> japanese;  // unused ones empty
};

inline constexpr std::array<HorseColumnName, kHorseColumnCount> kHorseColumnNames{{
    {"horse", {"馬名"}},
    {"horse-id", {"血統登録番号"}},
    {"date", {"日付", "年月日"}},
    {"year", {"年"}},
    {"month", {"月"}},
    {"day", {"日"}},
}};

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
