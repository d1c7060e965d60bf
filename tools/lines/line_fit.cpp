/*
 * Fits pace against distance by ordinary least squares, after checking that there are enough races
 * and enough distinct distances. A refused fit still carries both counts, so the caller can show
 * why there is no line.
 */
#include "lines/line_fit.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrova::lines {

LineFit fitLine(std::span<const RacePoint> points, std::size_t minRaces) {
    LineFit fit;
    fit.races = points.size();
    std::vector<double> distances;
    distances.reserve(points.size());
    for (const RacePoint& p : points) distances.push_back(p.distance);
    std::sort(distances.begin(), distances.end());
    // Unique drops only neighbours that are equal, hence the sort: 1200, 1600, 1200 counts as 2.
    fit.distances = static_cast<std::size_t>(std::unique(distances.begin(), distances.end()) - distances.begin());
    // The status is still TooFewRaces from its default. The test for zero gives an empty set that
    // status even when minRaces is 0.
    if (fit.races < minRaces || fit.races == 0) return fit;
    if (fit.distances < kFewestDistances) {
        fit.status = FitStatus::TooFewDistances;
        return fit;
    }
    // About the means: distances in thousands of metres squared would drown
    // the paces' hundredths in the sums' rounding.
    const auto n = static_cast<double>(points.size());
    double sumX = 0.0;
    double sumY = 0.0;
    for (const RacePoint& p : points) {
        sumX += p.distance;
        sumY += p.pace;
    }
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    double sxx = 0.0;
    double sxy = 0.0;
    for (const RacePoint& p : points) {
        const double dx = p.distance - meanX;
        sxx += dx * dx;
        sxy += dx * (p.pace - meanY);
    }
    // Three distinct distances make sxx positive. Paces 58, 60, 61 at 1000, 1500, 2000 m give sxy
    // 1500 over sxx 500000, so a = 0.003 and b = 55.167.
    const double a = sxy / sxx;
    const double b = meanY - a * meanX;
    double squares = 0.0;
    for (const RacePoint& p : points) {
        const double r = p.pace - (a * p.distance + b);
        squares += r * r;
    }
    fit.status = FitStatus::Ok;
    fit.line = CoefficientPair{a, b};
    // At least three points got here, so the divisor is 1 or more.
    fit.residualSd = std::sqrt(squares / (n - 2.0));
    return fit;
}

}  // namespace kestrova::lines
