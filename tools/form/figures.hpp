// A horse's figures, from the runs that count.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "form/run_history.hpp"
#include "lib/decimal/exact.hpp"

namespace kestrova::form {

struct Figures {
    std::optional<RatedRun> last;  // the latest rated run
    std::optional<RatedRun> best;  // the highest of the last N; the later one when two are equal
    // Worked exactly on the indices as shown, to be rounded once.
    std::optional<decimal::Exact> mean3;  // of the last three, with three or more
    std::optional<decimal::Exact> trend;  // last minus the mean of the up to three before it
    std::vector<double> indices;          // of the last N, oldest first
    std::size_t bestAt = 0;               // best's place among them
};

// A horse keeps at least max(lastN, 4) runs: the trend reads four.
inline constexpr std::size_t keptRuns(std::size_t lastN) noexcept {
    return lastN > 4 ? lastN : 4;
}

// runs are the latest, oldest first.
Figures figuresOf(std::span<const RatedRun> runs, std::size_t lastN);

}  // namespace kestrova::form
