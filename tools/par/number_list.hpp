// The lists --distance and --index take: one number (1600), numbers with
// commas (1200,1400,1600), ranges with a step (1000-2400/200), or a mix of
// them (1000-1400/200,1600).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::par {

// A list holds no more values than this, so that a slip in a step
// (0-1000/0.001) is refused rather than run for ever.
inline constexpr std::size_t kMostListValues = 100000;

struct ListError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The values in ascending order, each once; throws ListError saying what is
// wrong. A number is plain decimal: an optional minus, at most 9 digits, an
// optional point and at most 6 digits after it. A range's values are exact
// decimal steps from its start up to its end.
std::vector<double> readNumberList(std::string_view text);

}  // namespace kestrova::par
