#include "form/figures.hpp"

#include <algorithm>
#include <span>

namespace kestrova::form {
namespace {

decimal::Exact shown(double index) {
    return decimal::shownValue(index).value_or(decimal::Exact());
}

decimal::Exact meanOf(std::span<const RatedRun> runs) {
    decimal::Exact sum;
    for (const RatedRun& r : runs) sum += shown(r.index);
    return sum.dividedBy(static_cast<decimal::Wide>(runs.size()));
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
        const std::span<const RatedRun> before = runs.first(n - 1).last(std::min<std::size_t>(3, n - 1));
        f.trend = shown(runs.back().index) - meanOf(before);
    }
    return f;
}

}  // namespace kestrova::form
