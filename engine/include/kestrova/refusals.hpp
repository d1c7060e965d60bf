// The names the engine's failures are given wherever a rating leaves a
// program ("venue-missing"), so that every output, the page and the tests
// read the same words.
#pragma once

#include <string_view>

#include "kestrova/speed_index.hpp"

namespace kestrova {

constexpr std::string_view refusalName(CalcFailure f) noexcept {
    switch (f) {
        case CalcFailure::VenueMissing: return "venue-missing";
        case CalcFailure::GoingMissing: return "going-missing";
        case CalcFailure::DistanceMissing: return "distance-missing";
        case CalcFailure::TimeOutOfRange: return "time-out-of-range";
        case CalcFailure::TimeNotNumber: return "time-not-number";
        case CalcFailure::DistanceInvalid: return "distance-invalid";
    }
    return {};
}

}  // namespace kestrova
