// The columns kestrova-rate adds after a table's own, with the Japanese
// captions people are shown them under (the file keeps the English names,
// which a rated file is read back by: the vocabulary's own names).
#pragma once

#include <array>
#include <string_view>

#include "kestrova/captions.hpp"
#include "lib/table/column_names.hpp"

namespace kestrova::rate {

struct RatedColumn {
    std::string_view english;
    std::string_view japanese;
};

enum class RatedColumnKind { Index, Refusal, Variant, Adjusted };

inline constexpr std::array<RatedColumn, 4> kRatedColumns{{
    {table::quantityName(table::Quantity::Index), captions::kIndexName},
    // The reasons are short remarks (出走取消等, タイムなし), under the usual word for remarks.
    {table::quantityName(table::Quantity::Refusal), "備考"},
    {table::quantityName(table::Quantity::Variant), "馬場差"},
    {table::quantityName(table::Quantity::Adjusted), "補正指数"},
}};

constexpr std::string_view ratedColumnName(RatedColumnKind c) noexcept {
    return kRatedColumns[static_cast<std::size_t>(c)].english;
}

}  // namespace kestrova::rate
