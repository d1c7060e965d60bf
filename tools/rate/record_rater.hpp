// Rating one well-formed record: its fields to the index and refusal texts.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "kestrova/speed_index.hpp"
#include "rate/columns.hpp"
#include "rate/rating_cache.hpp"

namespace kestrova::rate {

struct Rating {
    std::string_view index;    // the engine's display text, or empty
    std::string_view refusal;  // empty when there is an index
};

class RecordRater {
public:
    RecordRater(const ColumnPositions& positions, std::size_t headerWidth) noexcept
        : positions_(positions), width_(headerWidth) {}

    // The views stay valid until the next call. One entry is reused for every
    // record, so once its strings have grown, rating allocates nothing.
    Rating rate(std::span<const std::string_view> fields);

private:
    Rating calculate(Surface siba, std::span<const std::string_view, 6> texts, const RatingCache::Key& key);

    ColumnPositions positions_;
    std::size_t width_;
    RaceEntry entry_;
    SpeedIndexResult result_{CalcFailure::VenueMissing};
    RatingCache cache_;
};

}  // namespace kestrova::rate
