// Rating a time over one course and distance exactly as the window does: the
// texts a person would type go to the engine, and the index it shows is read
// back as a number.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "par/course.hpp"

namespace kestrova::par {

class TimeRater {
public:
    TimeRater(const Course& course, int distance) noexcept;

    // The index shown for a time of whole tenths of a second (0 to kSlowestTenths),
    // entered as minutes, seconds and tenths texts. Minus infinity when the
    // engine refuses the entry, so that it reaches no index.
    double shownIndex(int tenths) const noexcept;

private:
    Course course_;
    std::array<char, 16> distance_{};
    std::size_t distanceSize_ = 0;
};

}  // namespace kestrova::par
