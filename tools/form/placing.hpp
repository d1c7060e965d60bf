// The field of a race ranked by one figure, with the marks a tipster puts
// beside the names.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kestrova::form {

inline constexpr std::string_view kMarkFirst = "◎";
inline constexpr std::string_view kMarkTopThird = "○";

struct Placing {
    std::optional<unsigned> rank;  // none for a horse without the figure
    std::string_view mark;         // empty below the top third
};

// One placing for each horse of the field, in its order. The highest figure
// ranks 1 and equal figures share a rank, the next one counting them all
// (1, 1, 3). ◎ goes to rank 1 and ○ to the other ranks within the top third
// of the field, counted from all its horses and rounded up.
std::vector<Placing> placingsOf(std::span<const std::optional<double>> figures);

}  // namespace kestrova::form
