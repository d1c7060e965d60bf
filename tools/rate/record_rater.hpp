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
    RecordRater(const ColumnPositions& positions, std::size_t headerWidth) noexcept
        : positions_(positions), width_(headerWidth) {}

    // The fields go to the engine as views; the rating's views stay valid
    // until the next call.
    Rating rate(std::span<const std::string_view> fields);

private:
    ColumnPositions positions_;
    std::size_t width_;
    SpeedIndexResult result_{CalcFailure::VenueMissing};
};

}  // namespace kestrova::rate
