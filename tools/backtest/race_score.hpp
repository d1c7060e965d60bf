// What one race says of a figure: whether its top-rated horse won or placed,
// what 100 yen on it returned, how well the figure ordered the field, and
// the favourite's and a random pick's results beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "backtest/starter_place.hpp"

namespace kestrova::backtest {

struct RaceStarter {
    StarterPlace place;
    std::optional<double> odds;
    std::optional<unsigned> popularity;
};

struct RaceScore {
    bool counts = false;  // at least two starters have the figure
    unsigned starters = 0;
    unsigned withFigure = 0;
    // k horses tied at the top share the pick: each counts 1/k.
    double win = 0.0;
    double top3 = 0.0;
    std::optional<double> returned;           // of 100 yen on the pick, when every winner's odds are given
    std::optional<double> rho;                // with three or more ranked starters, unless all tie in figure or placing
    std::optional<double> favouriteWin;       // with a starter of popularity 1
    std::optional<double> favouriteReturned;  // and every winner's odds given
    double randomWin = 0.0;                   // 100 / starters
};

// figures[i] is starters[i]'s figure, if it has one.
RaceScore scoreRace(std::span<const RaceStarter> starters, std::span<const std::optional<double>> figures);

// A figure's line over the races that count.
struct FigureLine {
    std::uint64_t races = 0;
    std::uint64_t starters = 0;
    std::uint64_t withFigure = 0;
    double win = 0.0;
    double top3 = 0.0;
    std::uint64_t returnRaces = 0;
    double returned = 0.0;
    std::uint64_t rhoRaces = 0;
    double rho = 0.0;
    std::uint64_t favouriteRaces = 0;
    double favouriteWin = 0.0;
    std::uint64_t favouriteReturnRaces = 0;
    double favouriteReturned = 0.0;
    double randomWin = 0.0;

    void add(const RaceScore& s) noexcept;

    // The line's numbers as percentages (rho as it is), none where no race
    // gives one.
    struct Metrics {
        std::optional<double> coverage, win, top3, roi, rho, favouriteWin, favouriteRoi, randomWin;
    };
    Metrics metrics() const noexcept;
};

}  // namespace kestrova::backtest
