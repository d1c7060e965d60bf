// How well kestrova-rate --variant found the variants planted in a
// generated season: read from its rated output, checked against the days.
#pragma once

#include <istream>
#include <string>

#include "season_generator.hpp"

namespace kestrova::season {

struct Score {
    int days = 0;             // days of at least minRaces races
    int found = 0;            // of them, days given a variant
    int within = 0;           // of them, found within ±tolerance of the planted one
    double share = 0.0;       // within / days
    std::string spreadClass;  // the class whose indices are compared
    int spreadRuns = 0;       // its runs with an index and an adjusted index
    double rawSpread = 0.0;   // standard deviation of their indices
    double adjustedSpread = 0.0;
};

// The rated output must hold the generated columns and index, variant and
// adjusted. Throws std::runtime_error when it does not.
Score scoreRated(const Season& season, std::istream& rated, int minRaces = 6, double tolerance = 1.5,
                 const std::string& spreadClass = "3歳未勝利");

}  // namespace kestrova::season
