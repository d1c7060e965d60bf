// The median the variant method takes at each step, of exact values.
#pragma once

#include <algorithm>
#include <vector>

#include "lib/decimal/exact.hpp"

namespace kestrova::decimal {

// The middle value, or the mean of the two middle values of an even count.
// Takes its own copy: callers keep their values in the order they came.
inline Exact median(std::vector<Exact> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    if (values.size() % 2 == 1) return values[half];
    return (values[half - 1] + values[half]).dividedBy(2);
}

}  // namespace kestrova::decimal
