// One line of the standard-pace table: where and on what a race is run.
#pragma once

#include <optional>
#include <string_view>

#include "kestrova/coefficient_table.hpp"
#include "kestrova/race_keys.hpp"

namespace kestrova::par {

struct Course {
    Venue venue;
    Surface surface;
    Going going;
    // A venue of the user's lines (--lines) beyond the ten, named so; venue
    // is then not read.
    std::string_view otherVenue{};
    // The user's line, rated on in place of the table's row.
    std::optional<CoefficientPair> line{};

    std::string_view venueName() const noexcept { return otherVenue.empty() ? venueText(venue) : otherVenue; }
};

}  // namespace kestrova::par
