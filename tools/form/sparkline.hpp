// A line of block characters for a row of indices, for a terminal.
#pragma once

#include <span>
#include <string>

namespace kestrova::form {

struct Range {
    double low = 0.0;
    double high = 0.0;
};

// One of ▁▂▃▄▅▆▇█ for each value, scaled so that low gives ▁ and high gives
// █; every value gives ▄ when the range is a single value. The range is the
// whole field's, so that lines of different horses compare.
std::string sparkline(std::span<const double> values, Range range);

}  // namespace kestrova::form
