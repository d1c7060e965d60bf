// One standard-pace line fitted by least squares: pace = a * distance + b,
// one point a race.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "kestrova/coefficient_table.hpp"

namespace kestrova::lines {

struct RacePoint {
    double distance;  // metres
    double pace;      // seconds per 1000 m
};

enum class FitStatus { Ok, TooFewRaces, TooFewDistances };

struct LineFit {
    FitStatus status = FitStatus::TooFewRaces;
    std::size_t races = 0;
    std::size_t distances = 0;            // distinct distances among the races
    std::optional<CoefficientPair> line;  // when Ok
    std::optional<double> residualSd;     // when Ok: of the races' paces about the line, n - 2 degrees
};

// Fewer races than minRaces, or fewer than three distinct distances, fit
// no line: two distances would give a line through any pair of means.
inline constexpr std::size_t kFewestDistances = 3;

LineFit fitLine(std::span<const RacePoint> points, std::size_t minRaces);

}  // namespace kestrova::lines
