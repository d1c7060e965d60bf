// Rating one well-formed record: its fields to the index and refusal texts.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "kestrova/speed_index.hpp"
#include "rate/cache_gate.hpp"
#include "rate/columns.hpp"
#include "rate/rating_cache.hpp"

namespace kestrova::rate {

struct Rating {
    std::string_view index;    // the engine's display text, or empty
    std::string_view refusal;  // empty when there is an index
};

// A record on its way through the rater: what was settled without the
// engine, or the key its answer is sought under.
struct PendingRating {
    std::optional<Rating> early;  // a refusal found without the engine
    RaceEntryView entry;          // views of the record's fields
    RatingCache::Key key;         // left unusable while the cache is not asked
};

class RecordRater {
public:
    RecordRater(const ColumnPositions& positions, std::size_t headerWidth) noexcept
        : positions_(positions), width_(headerWidth) {}

    // Starts on a record and sends for its remembered answer, so that work on
    // other records meanwhile hides the wait for memory. The fields must stay
    // where they are until rate().
    // Fills a pending rating in place: copying one out would move some 150
    // bytes a record.
    void lookAhead(std::span<const std::string_view> fields, PendingRating& pending) const noexcept;

    // The views stay valid until the next call.
    Rating rate(const PendingRating& pending);

    Rating rate(std::span<const std::string_view> fields) {
        PendingRating pending;
        lookAhead(fields, pending);
        return rate(pending);
    }

private:
    Rating calculate(const PendingRating& pending);

    ColumnPositions positions_;
    std::size_t width_;
    SpeedIndexResult result_{CalcFailure::VenueMissing};
    RatingCache cache_;
    CacheGate gate_;
};

}  // namespace kestrova::rate
