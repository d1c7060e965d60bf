// One line of the standard-pace table: where and on what a race is run.
#pragma once

#include "kestrova/race_keys.hpp"

namespace kestrova::par {

struct Course {
    Venue venue;
    Surface surface;
    Going going;
};

}  // namespace kestrova::par
