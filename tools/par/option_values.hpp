// From the texts given to --venue, --surface, --going, --distance and
// --index to the part of the table they select.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/cli/shared_options.hpp"
#include "par/selection.hpp"

namespace kestrova::par {

struct OptionValues {
    std::vector<std::string> venues;  // empty: every venue
    std::vector<std::string> surfaces;
    std::vector<std::string> goings;
    std::optional<std::string> distances;  // nothing: the default distances
    std::optional<std::string> indices;
};

// Distances are whole metres from 1 to this, as the option table says.
inline constexpr int kLongestDistance = static_cast<int>(cli::kLongestDistance);

// The selection, in the table's order whatever the order of the options;
// throws UsageError for the first value that is none of the accepted forms.
// With lines, --venue takes the venues of the user's lines too, and the
// whole table holds them after the ten.
Selection selectionOf(const OptionValues& values, const fitted::LineBook* lines = nullptr);

}  // namespace kestrova::par
