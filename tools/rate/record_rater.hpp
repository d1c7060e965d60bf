// Rating one well-formed record: its fields to the index and refusal texts.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "kestrova/speed_index.hpp"
#include "rate/columns.hpp"
#include "rate/refusal.hpp"

namespace kestrova::rate {

// The engine's answer is kept whole, not copied out: it is made right where
// the caller keeps the rating, so it is never read back from a copy the
// engine has only just written. What the rater itself decides comes with it.
struct Rating {
    SpeedIndexResult result{CalcFailure::VenueMissing};
    std::string_view early;  // a refusal found before the engine was asked
    bool venueKnown = true;  // a venue of the table's, or none asked for
    bool goingKnown = true;

    // Empty when there is an index. Decided only for records the engine
    // rates: its own refusals come first.
    std::string_view refusal() const noexcept {
        if (!early.empty()) return early;
        if (const auto failure = result.failure()) return refusalName(*failure);
        if (!venueKnown) return kVenueUnknown;
        if (!goingKnown) return kGoingUnknown;
        return {};
    }
    std::string_view index() const noexcept { return refusal().empty() ? result.displayText() : std::string_view{}; }
};

class RecordRater {
public:
    // With windowFallback, a venue or going that names none of the table's
    // is rated as the window rates it, on its fallback line; without, such a
    // record is refused rather than given a number nobody would trust.
    RecordRater(const ColumnPositions& positions, std::size_t headerWidth, bool windowFallback) noexcept
        : positions_(positions), width_(headerWidth), windowFallback_(windowFallback) {}

    // The fields, in UTF-8, go to the engine as the texts the window would be
    // given for the same race.
    Rating rate(std::span<const std::string_view> fields) const;

private:
    ColumnPositions positions_;
    std::size_t width_;
    bool windowFallback_;
};

}  // namespace kestrova::rate
