// The par time: the slowest time, in whole tenths of a second from 0:00.0 to
// 5:59.9, that the window rates at a given index or higher.
#pragma once

#include <optional>

#include "kestrova/speed_index.hpp"
#include "par/time_rater.hpp"

namespace kestrova::par {

// 5:59.9, the slowest time the window accepts.
inline constexpr int kSlowestTenths = kMostMinutes * 600 + kMostSeconds * 10 + kMostTenths;

enum class ParNote {
    None,
    Unreachable,  // not even 0:00.0 is rated that high
    AtLimit,      // 5:59.9 still is, so the par time is only a bound
};

struct ParTime {
    std::optional<int> tenths;  // nothing when unreachable
    ParNote note = ParNote::None;
};

// A search by halves: the shown index never rises as the time grows, since
// every step of the calculation rounds a growing pace to a growing result.
// The par tests check that for every course over all 3600 times.
ParTime findParTime(const TimeRater& rater, double index);

}  // namespace kestrova::par
