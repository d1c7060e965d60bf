// Where a first reading of some inputs keeps each rated record's rating,
// and a second reading of the same inputs takes it instead of rating again
// (--variant reads its inputs twice). A print of each record (its bytes,
// and its input's header, encoding and delimiter) goes with it: a store
// answers only for the record it kept.
#pragma once

#include <cstdint>
#include <optional>

#include "lib/rating/record_rater.hpp"

namespace kestrova::rate {

class RatingStore {
public:
    virtual ~RatingStore() = default;
    virtual bool taking() const noexcept = 0;  // else keeping
    virtual void keep(std::uint64_t print, const Rating& rating) = 0;
    // Nothing when the store has no rating for this record, from then on.
    virtual std::optional<Rating> take(std::uint64_t print, bool indexText) = 0;
};

}  // namespace kestrova::rate
