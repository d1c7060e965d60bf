// Rating one well-formed record: its fields to the index and refusal texts.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "kestrova/speed_index.hpp"
#include "rate/columns.hpp"

namespace kestrova::rate {

struct Rating {
    std::string_view index;    // the engine's display text, or empty
    std::string_view refusal;  // empty when there is an index
};

class RecordRater {
public:
    // With windowFallback, a venue or going that names none of the table's
    // is rated as the window rates it, on its fallback line; without, such a
    // record is refused rather than given a number nobody would trust.
    RecordRater(const ColumnPositions& positions, std::size_t headerWidth, bool windowFallback) noexcept
        : positions_(positions), width_(headerWidth), windowFallback_(windowFallback) {}

    // The fields, in UTF-8, go to the engine as the texts the window would be
    // given for the same race. The rating's views stay valid until the next call.
    Rating rate(std::span<const std::string_view> fields);

private:
    ColumnPositions positions_;
    std::size_t width_;
    bool windowFallback_;
    SpeedIndexResult result_{CalcFailure::VenueMissing};
};

}  // namespace kestrova::rate
