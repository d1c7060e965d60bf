// Rating one well-formed record: its fields to the index or the refusal.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kestrova/refusals.hpp"
#include "kestrova/speed_index.hpp"
#include "rate/columns.hpp"

namespace kestrova::rate {

// The engine's answer is kept whole, not copied out: it is made right where
// the caller keeps the rating, so it is never read back from a copy the
// engine has only just written. What the rater itself decides comes with it.
struct Rating {
    SpeedIndexResult result{CalcFailure::VenueMissing};
    std::optional<Refusal> early;  // a refusal the rater found itself
    bool venueKnown = true;        // a venue of the table's, or none asked for
    bool goingKnown = true;

    // Nothing when there is an index. Unknown names are decided only for
    // records the engine rates: its own refusals come first.
    std::optional<Refusal> refusal() const noexcept {
        if (early) return early;
        if (const auto failure = result.failure()) return refusalOf(*failure);
        if (!venueKnown) return Refusal::VenueUnknown;
        if (!goingKnown) return Refusal::GoingUnknown;
        return std::nullopt;
    }
    // The window's display text; empty when refused.
    std::string_view index() const noexcept { return refusal() ? std::string_view{} : result.displayText(); }
};

// Values given for every record, for columns the input does not have
// (--venue 東京 for a table of horses copied without its race heading).
using RaceValues = std::array<std::optional<std::string>, kColumnCount>;

class RecordRater {
public:
    // With windowFallback the rater reads as the window does: a venue or
    // going that names none of the table's is rated on its fallback line,
    // and an empty time is 0:00.0. Without, such a record is refused rather
    // than given a number nobody would trust.
    RecordRater(const ColumnPositions& positions, std::size_t headerWidth, bool windowFallback,
                const RaceValues& values = {});

    // The fields, in UTF-8 and as many as the header has, go to the engine as
    // the texts the window would be given for the same race.
    Rating rate(std::span<const std::string_view> fields) const;

private:
    std::string_view field(std::span<const std::string_view> fields, Column c) const noexcept {
        const auto at = positions_.at[static_cast<std::size_t>(c)];
        return at ? fields[*at] : std::string_view(values_[static_cast<std::size_t>(c)]);
    }

    ColumnPositions positions_;
    std::size_t width_;
    bool windowFallback_;
    std::array<std::string, kColumnCount> values_;
};

}  // namespace kestrova::rate
