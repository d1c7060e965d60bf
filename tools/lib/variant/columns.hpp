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

namespace kestrova::variant {

enum class VariantColumn { Date, RaceNumber, RaceId, Class, RaceName, Weight, Variant, Adjusted };

inline constexpr std::size_t kVariantColumnCount = 8;

// An English name in any ASCII case, or a Japanese one exactly, after the
// blanks around the header cell.
struct VariantColumnName {
    std::array<std::string_view, 2> english;   // unused ones empty
    std::array<std::string_view, 3> japanese;  // unused ones empty
};

inline constexpr std::array<VariantColumnName, kVariantColumnCount> kVariantColumnNames{{
    {{"date"}, {"日付", "年月日", "開催日"}},
    {{"race", "r"}, {"レース", "レース番号"}},
    {{"race-id"}, {"レースID"}},
    {{"class"}, {"クラス"}},
    {{"race-name"}, {"レース名"}},
    {{"weight"}, {"斤量"}},
    {{"variant"}, {"馬場差"}},
    {{"adjusted"}, {}},
}};

struct VariantPositions {
    std::array<std::optional<std::size_t>, kVariantColumnCount> at{};
    std::optional<std::size_t> find(VariantColumn c) const noexcept { return at[static_cast<std::size_t>(c)]; }
};

struct VariantHeaderCheck {
    VariantPositions positions;
    std::vector<std::string> problems;  // messages; empty when the header serves
};

// The date, and the race number or a race id, are needed; a column named
// twice is a problem. needWeight: --weight-base was given, so the weight
// column is needed too.
VariantHeaderCheck locateVariantColumns(std::span<const std::string_view> header, bool needWeight);

// The column a header cell names, if any.
std::optional<VariantColumn> variantColumnNamed(std::string_view cell);

}  // namespace kestrova::variant
