/*
 * Draws each value as one of eight blocks by its place in the given range.
 */
#include "form/sparkline.hpp"

#include <array>
#include <cmath>
#include <string_view>

namespace kestrova::form {

std::string sparkline(std::span<const double> values, Range range) {
    static constexpr std::array<std::string_view, 8> kBlocks{"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
    std::string line;
    const double span = range.high - range.low;
    for (const double v : values) {
        std::size_t level = 3;
        if (span > 0.0) {
            // From 80 to 100, 95 gives 15 / 20 * 8 = 6, ▇; the high end gives 8, so it is held to
            // 7.
            const double step = std::floor((v - range.low) / span * 8.0);
            level = step <= 0.0 ? 0 : step >= 7.0 ? 7 : static_cast<std::size_t>(step);
        }
        line.append(kBlocks[level]);
    }
    return line;
}

}  // namespace kestrova::form
