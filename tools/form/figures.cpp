/*
 * Picks the best run in one pass over the last lastN runs, and takes the means from the end of all
 * the runs, so they may reach back past that window.
 */
#include "form/figures.hpp"

#include <algorithm>
#include <span>

namespace kestrova::form {
namespace {

// runs must not be empty, as the sum is divided by their count.
double meanOf(std::span<const RatedRun> runs) {
    double sum = 0.0;
    for (const RatedRun& r : runs) sum += r.index;
    return sum / static_cast<double>(runs.size());
}

}  // namespace

Figures figuresOf(std::span<const RatedRun> runs, std::size_t lastN) {
    Figures f;
    if (runs.empty()) return f;
    const std::size_t n = runs.size();
    f.last = runs.back();
    const std::span<const RatedRun> window = runs.last(std::min(lastN, n));
    f.indices.reserve(window.size());  // one allocation a horse, not one for each doubling
    for (const RatedRun& r : window) {
        if (!f.best || r.index >= f.best->index) {
            f.best = r;
            f.bestAt = f.indices.size();
        }
        f.indices.push_back(r.index);
    }
    if (n >= 3) f.mean3 = meanOf(runs.last(3));
    if (n >= 2) {
        // The latest run stays out of the mean it is set against: 50, 52, 54, 60 give 60 - 52 = 8.
        const std::span<const RatedRun> before = runs.first(n - 1).last(std::min<std::size_t>(3, n - 1));
        f.trend = runs.back().index - meanOf(before);
    }
    return f;
}

}  // namespace kestrova::form
