/*
 * Maps each of the engine's failure kinds to its fixed text for the refusal column; the views
 * point at literals and stay valid for the whole run.
 */
#include "rate/refusal.hpp"

namespace kestrova::rate {

std::string_view refusalName(CalcFailure f) noexcept {
    switch (f) {
        case CalcFailure::VenueMissing: return "venue-missing";
        case CalcFailure::GoingMissing: return "going-missing";
        case CalcFailure::DistanceMissing: return "distance-missing";
        case CalcFailure::TimeOutOfRange: return "time-out-of-range";
        case CalcFailure::TimeNotNumber: return "time-not-number";
        case CalcFailure::DistanceInvalid: return "distance-invalid";
    }
    // Only a value outside the enumerators handled above gets here.
    return "unknown-refusal";
}

}  // namespace kestrova::rate
