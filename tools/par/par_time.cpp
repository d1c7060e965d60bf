/*
 * Finds a par time by settling both ends of the time range first, then halving between them.
 */
#include "par/par_time.hpp"

namespace kestrova::par {

ParTime findParTime(const TimeRater& rater, double index) {
    if (!(rater.shownIndex(0) >= index)) return {std::nullopt, ParNote::Unreachable};
    if (rater.shownIndex(kSlowestTenths) >= index) return {kSlowestTenths, ParNote::AtLimit};
    int reaches = 0;                  // rated at index or higher
    int fallsShort = kSlowestTenths;  // rated lower
    // The checks above make both bounds true at the start, and each step keeps them so until they
    // are neighbours.
    while (fallsShort - reaches > 1) {
        const int middle = reaches + (fallsShort - reaches) / 2;
        (rater.shownIndex(middle) >= index ? reaches : fallsShort) = middle;
    }
    return {reaches, ParNote::None};
}

}  // namespace kestrova::par
