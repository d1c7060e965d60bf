// The texts of the refusal column.
#pragma once

#include <string_view>

#include "kestrova/speed_index.hpp"

namespace kestrova::rate {

inline constexpr std::string_view kBadSurface = "bad-surface";
inline constexpr std::string_view kWrongFieldCount = "wrong-field-count";
inline constexpr std::string_view kMalformedRecord = "malformed-record";
// A venue or going that names none of the standard-pace table's, after the
// names as published are read.
inline constexpr std::string_view kVenueUnknown = "venue-unknown";
inline constexpr std::string_view kGoingUnknown = "going-unknown";

// The engine's refusal kinds as written in the output, e.g. "venue-missing".
std::string_view refusalName(CalcFailure f) noexcept;

}  // namespace kestrova::rate
