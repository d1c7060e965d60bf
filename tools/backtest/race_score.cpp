/*
 * Scores one race for one figure and gathers the scores into averages. scoreRace picks the
 * starters ranked first by the figure, measures what they won and returned, and does the same for
 * the favourite. FigureLine::add sums these scores, and metrics divides the sums. Values that a
 * race may lack have their own race counts, so a race without odds does not lower the return.
 */
#include "backtest/race_score.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "form/placing.hpp"

namespace kestrova::backtest {
namespace {

// Non-finishers share the place after every finisher.
constexpr double kAfterFinishers = 1.0e6;

// Horses that did not finish tie with one another: places 1 and 2 with two non-finishers rank 1,
// 2, 3.5 and 3.5.
double placeKey(const StarterPlace& p) noexcept {
    return p.kind == StarterPlace::Finished ? static_cast<double>(p.number) : kAfterFinishers;
}

// Ranks from 1, ties given the mean of the ranks they span; higherFirst
// ranks the highest value 1.
std::vector<double> averageRanks(const std::vector<double>& values, bool higherFirst) {
    std::vector<std::size_t> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return higherFirst ? values[a] > values[b] : values[a] < values[b];
    });
    std::vector<double> ranks(values.size());
    // Each turn takes one group of equal values. For 60, 55, 55, 50 with the highest first, the
    // group from 1 to 3 gets (2 + 3) / 2, so the ranks are 1, 2.5, 2.5, 4.
    for (std::size_t from = 0; from < order.size();) {
        std::size_t to = from + 1;
        while (to < order.size() && values[order[to]] == values[order[from]]) ++to;
        // Places from + 1 to `to`, shared.
        const double mean = (static_cast<double>(from + 1) + static_cast<double>(to)) / 2.0;
        for (std::size_t k = from; k < to; ++k) ranks[order[k]] = mean;
        from = to;
    }
    return ranks;
}

// The correlation of the two rank lists. Figures rank from the highest and places from the lowest,
// so a positive value means that higher figures finished better. Figures 60, 55, 50 with places 2,
// 1, 3 give ranks 1, 2, 3 and 2, 1, 3, and 1 / sqrt(2 * 2) = 0.5.
std::optional<double> spearman(const std::vector<double>& figures, const std::vector<double>& places) {
    const std::vector<double> x = averageRanks(figures, true);
    const std::vector<double> y = averageRanks(places, false);
    const double n = static_cast<double>(x.size());
    double mx = 0.0, my = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= n;
    my /= n;
    double sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    // All figures or all places tied leaves nothing to correlate and would divide by zero. Ranks
    // and their mean are multiples of a half, so the test for zero is exact.
    if (sxx == 0.0 || syy == 0.0) return std::nullopt;
    return sxy / std::sqrt(sxx * syy);
}

struct Pick {
    double win = 0.0;
    double top3 = 0.0;
    double returned = 0.0;
};

// The horses chosen share 100 yen and the counts.
Pick pickOf(std::span<const RaceStarter> starters, const std::vector<bool>& chosen) {
    std::size_t k = 0;
    for (const bool c : chosen) k += c ? 1 : 0;
    Pick p;
    if (k == 0) return p;
    // Two chosen horses have a share of 0.5 each. If one of them wins at odds of 3.5, win is 0.5
    // and returned is 100 * 0.5 * 3.5 = 175.
    const double share = 1.0 / static_cast<double>(k);
    for (std::size_t i = 0; i < starters.size(); ++i) {
        if (!chosen[i]) continue;
        const RaceStarter& s = starters[i];
        if (s.place.won()) {
            p.win += share;
            p.returned += 100.0 * share * s.odds.value_or(0.0);
        }
        if (s.place.placed()) p.top3 += share;
    }
    return p;
}

// A race's return is known when the file gives every winner's odds: a pick
// that lost returns nothing whatever its odds, and files that print only the
// winner's payout serve as well as full ones.
bool winnersPriced(std::span<const RaceStarter> starters) {
    // A race without a winner among its starters passes too, and its pick then returns 0.
    return std::all_of(starters.begin(), starters.end(),
                       [](const RaceStarter& s) { return !s.place.won() || s.odds.has_value(); });
}

}  // namespace

// The two spans run in parallel: figures[i] belongs to starters[i], and an empty one means that
// the horse has no figure.
RaceScore scoreRace(std::span<const RaceStarter> starters, std::span<const std::optional<double>> figures) {
    RaceScore s;
    s.starters = static_cast<unsigned>(starters.size());
    for (const auto& f : figures) s.withFigure += f ? 1u : 0u;
    // With fewer than two figures there is no choice to judge; counts stays false and add passes
    // the race over.
    if (s.withFigure < 2) return s;
    s.counts = true;
    // Already a percentage: 8 starters give 12.5.
    s.randomWin = 100.0 / static_cast<double>(s.starters);

    const std::vector<form::Placing> ranks = form::placingsOf(figures);
    std::vector<bool> top(starters.size());
    for (std::size_t i = 0; i < starters.size(); ++i) top[i] = ranks[i].rank == 1u;
    const Pick pick = pickOf(starters, top);
    const bool priced = winnersPriced(starters);
    s.win = pick.win;
    s.top3 = pick.top3;
    if (priced) s.returned = pick.returned;

    // Two horses could give no rho but 1 or -1, so three are needed. Horses without a figure are
    // left out, and places are ranked among the rest.
    if (s.withFigure >= 3) {
        std::vector<double> f, p;
        for (std::size_t i = 0; i < starters.size(); ++i) {
            if (!figures[i]) continue;
            f.push_back(*figures[i]);
            p.push_back(placeKey(starters[i].place));
        }
        s.rho = spearman(f, p);
    }

    std::vector<bool> favourite(starters.size());
    bool any = false;
    for (std::size_t i = 0; i < starters.size(); ++i) {
        favourite[i] = starters[i].popularity == 1u;
        any = any || favourite[i];
    }
    // Without a starter of popularity 1 the favourite's values stay empty, so the race does not
    // count as one the favourite lost.
    if (any) {
        const Pick fav = pickOf(starters, favourite);
        s.favouriteWin = fav.win;
        if (priced) s.favouriteReturned = fav.returned;
    }
    return s;
}

void FigureLine::add(const RaceScore& s) noexcept {
    if (!s.counts) return;
    ++races;
    starters += s.starters;
    withFigure += s.withFigure;
    win += s.win;
    top3 += s.top3;
    if (s.returned) {
        ++returnRaces;
        returned += *s.returned;
    }
    if (s.rho) {
        ++rhoRaces;
        rho += *s.rho;
    }
    if (s.favouriteWin) {
        ++favouriteRaces;
        favouriteWin += *s.favouriteWin;
    }
    if (s.favouriteReturned) {
        ++favouriteReturnRaces;
        favouriteReturned += *s.favouriteReturned;
    }
    randomWin += s.randomWin;
}

FigureLine::Metrics FigureLine::metrics() const noexcept {
    Metrics m;
    const auto share = [](double part, std::uint64_t whole, double scale) -> std::optional<double> {
        if (whole == 0) return std::nullopt;
        return scale * part / static_cast<double>(whole);
    };
    // Pooled over starters, not averaged over races: 4 of 4 and 4 of 12 with a figure give 8 / 16,
    // or 50.
    m.coverage = share(static_cast<double>(withFigure), starters, 100.0);
    // win and top3 are sums of shares from 0 to 1 and need the factor 100; randomWin was summed as
    // percentages and takes 1.
    m.win = share(win, races, 100.0);
    m.top3 = share(top3, races, 100.0);
    m.roi = share(returned, returnRaces, 1.0);  // returns of 100 yen each: already a percentage
    m.rho = share(rho, rhoRaces, 1.0);
    m.favouriteWin = share(favouriteWin, favouriteRaces, 100.0);
    m.favouriteRoi = share(favouriteReturned, favouriteReturnRaces, 1.0);
    m.randomWin = share(randomWin, races, 1.0);
    return m;
}

}  // namespace kestrova::backtest
