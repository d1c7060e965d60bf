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

// The trend, last − mean of the runs before, for indices shown in whole
// tenths, as nearly all are: (k × last − sum) / 10k over one denominator,
// where the difference of two fractions would reduce them twice. The same
// value, and so the same rounding. Measured with rounding.cpp's 64-bit
// division (bench/form/run.sh -r 7 -f history-1M, A/B in one run): 0.581 s
// before, 0.545 s.
decimal::Exact trendOf(const RatedRun& last, std::span<const RatedRun> before) {
    const decimal::Exact latest = shown(last.index);
    decimal::Exact sum;
    for (const RatedRun& r : before) sum += shown(r.index);
    const auto k = static_cast<decimal::Wide>(before.size());
    if (latest.denominator() == 10 && sum.denominator() == 10) {
        const decimal::Wide tenths = latest.numerator() * k - sum.numerator();
        if (tenths < (decimal::Wide{1} << 62) && tenths > -(decimal::Wide{1} << 62))
            return decimal::Exact::tenths(static_cast<long long>(tenths)).dividedBy(k);
    }
    return latest - sum.dividedBy(k);
}

}  // namespace

Figures figuresOf(std::span<const RatedRun> runs, std::size_t lastN) {
    Figures f;
    figuresOf(runs, lastN, f);
    return f;
}

void figuresOf(std::span<const RatedRun> runs, std::size_t lastN, Figures& f, bool withTrend) {
    f.last.reset();
    f.best.reset();
    f.mean3.reset();
    f.trend.reset();
    f.indices.clear();
    f.bestAt = 0;
    if (runs.empty()) return;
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
    if (n >= 2 && withTrend) {
        const std::span<const RatedRun> before = runs.first(n - 1).last(std::min<std::size_t>(3, n - 1));
        f.trend = trendOf(runs.back(), before);
    }
}

}  // namespace kestrova::form
