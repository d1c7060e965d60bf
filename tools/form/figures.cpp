#include "form/figures.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace kestrova::form {
namespace {

// A horse's indices are read to their shown values through a small table
// kept by the index's bits: a history holds a few thousand distinct indices,
// and one not in whole tenths is read from its display text, some 230
// instructions. Measured with the readings made once (history-1M, callgrind:
// 4.576 to 4.492 G instructions; bench/form/run.sh -r 5 -f history-1M, A/B in
// one run: 0.613 s to 0.568 s).
// The table starts with one NaN's bits, whose shown value is the default.
decimal::Exact shown(double index) {
    struct Slot {
        std::uint64_t bits;
        decimal::Exact value;
    };
    constexpr unsigned kSlotBits = 11;
    constexpr std::uint64_t kUnused = 0x7FF8'0000'0000'0001;  // a NaN
    thread_local std::vector<Slot> slots(std::size_t{1} << kSlotBits, Slot{kUnused, decimal::Exact()});
    std::uint64_t bits = 0;
    std::memcpy(&bits, &index, sizeof bits);  // the page's standard library has no std::bit_cast
    Slot& slot = slots[(bits * 0x9E37'79B9'7F4A'7C15) >> (64 - kSlotBits)];
    if (slot.bits != bits) slot = {bits, decimal::shownValue(index).value_or(decimal::Exact())};
    return slot.value;
}

// Of one value or more, begun with the first rather than with 0: a sum of
// values of other denominators than 1 reduces terms at every addition, and
// one of them was the 0; a trend of whole tenths now meets one denominator
// (history-1M under callgrind: 4.475 to 4.343 G instructions, -2.9 %).
decimal::Exact sumOf(std::span<const decimal::Exact> values) {
    decimal::Exact sum = values.front();
    for (const decimal::Exact& v : values.subspan(1)) sum += v;
    return sum;
}

// The trend, last − mean of the runs before, for indices shown in whole
// tenths, as nearly all are: (k × last − sum) / 10k over one denominator,
// where the difference of two fractions would reduce them twice. The same
// value, and so the same rounding. Measured with rounding.cpp's 64-bit
// division (bench/form/run.sh -r 7 -f history-1M, A/B in one run): 0.581 s
// before, 0.545 s.
decimal::Exact trendOf(const decimal::Exact& latest, std::span<const decimal::Exact> before) {
    const decimal::Exact sum = sumOf(before);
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
    // Each of the last four runs' shown value made once, for the mean and the
    // trend alike: seven readings of a horse's indices were four, and a value
    // not in whole tenths is read from its display text (bench/form/run.sh
    // history-1M under callgrind: 4.645 to 4.576 G instructions, -1.5 %).
    std::array<decimal::Exact, 4> shownLast;
    const std::size_t m = withTrend ? std::min<std::size_t>(4, n) : n >= 3 ? 3 : 0;
    for (std::size_t i = 0; i < m; ++i) shownLast[i] = shown(runs[n - m + i].index);
    const std::span<const decimal::Exact> values(shownLast.data(), m);
    if (n >= 3) {
        f.mean3 = sumOf(values.last(3)).dividedBy(3);
    }
    if (n >= 2 && withTrend) f.trend = trendOf(values.back(), values.first(m - 1));
}

}  // namespace kestrova::form
