// kestrova-lines: standard-pace lines fitted from a season of results, one
// a venue, surface and going (and course word, with --by-course), as CSV.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lib/rating/rated_input.hpp"
#include "lines/season_races.hpp"

namespace kestrova::lines {

struct LinesOptions {
    std::vector<std::string> files;  // "-" or none: standard input
    std::size_t minRaces = 0;        // --min-races, whose default is the option table's
    RaceChoice choice;
    bool byCourse = false;
    rate::InputOptions input;  // the encoding and delimiter, if given
};

struct FittedLine {
    LineKey key;
    LineFit fit;
};

// The season's lines, fitted, in the order of their venues as first met,
// then by surface, going and course word. Problems go to report; the exit
// status they add up to is stored in status.
std::vector<FittedLine> fitSeason(const LinesOptions& options, const table::Reporter& report, int& status);

// The CSV the program writes: venue,surface,going,[course,]a,b,races,
// distances,residual-sd,status.
std::string linesCsv(const std::vector<FittedLine>& lines, bool byCourse);

// The whole program after its options: standard output and standard error.
int runLines(const LinesOptions& options);

}  // namespace kestrova::lines
