// variant_season [--weeks N] [--seed S] generate RESULTS.csv
// variant_season [--weeks N] [--seed S] score RATED.csv
// The first writes a season with planted variants; the second makes the same
// season again and says how well the rated output found its variants.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "season_generator.hpp"
#include "season_score.hpp"

namespace {

int usage() {
    std::cerr << "usage: variant_season [--weeks N] [--seed S] generate RESULTS.csv | score RATED.csv\n";
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    kestrova::season::SeasonPlan plan;
    int at = 1;
    // Options come in pairs of name and value, and the loop ends at the first argument without
    // "--". Testing at + 1 makes sure the value exists before it is read.
    for (; at + 1 < argc && std::string(argv[at]).starts_with("--"); at += 2) {
        const std::string option = argv[at];
        if (option == "--weeks") {
            plan.weeks = std::atoi(argv[at + 1]);
        } else if (option == "--seed") {
            plan.seed = std::strtoull(argv[at + 1], nullptr, 10);
        } else {
            return usage();
        }
    }
    // Exactly the mode and the path must be left: for --weeks 10 score RATED.csv, argc is 5 and at
    // is 3.
    if (argc - at != 2) return usage();
    const std::string mode = argv[at], path = argv[at + 1];
    // Scoring needs the same --weeks and --seed as generating did, or the planted variants will
    // not be those behind the rated file.
    const kestrova::season::Season season = kestrova::season::generateSeason(plan);
    try {
        if (mode == "generate") {
            // Binary mode keeps line ends as a bare \n on Windows too.
            std::ofstream out(path, std::ios::binary);
            kestrova::season::writeResults(season, out);
            std::size_t records = 0;
            for (const auto& race : season.races) records += race.runners.size();
            std::cout << "days=" << season.days.size() << " races=" << season.races.size() << " records=" << records
                      << "\n";
            return out ? 0 : 74;
        }
        if (mode == "score") {
            std::ifstream in(path, std::ios::binary);
            // Uses the default limits of 6 races and 1.5 points, which the labels printed below
            // repeat as fixed text; change them together.
            const kestrova::season::Score s = kestrova::season::scoreRated(season, in);
            std::printf("days_with_6_or_more_races=%d given_a_variant=%d within_1.5=%d share=%.4f\n", s.days, s.found,
                        s.within, s.share);
            std::printf("class=%s runs=%d raw_sd=%.3f adjusted_sd=%.3f\n", s.spreadClass.c_str(), s.spreadRuns,
                        s.rawSpread, s.adjustedSpread);
            return 0;
        }
    } catch (const std::exception& e) {
        // A rated file that cannot be opened also ends here, since reading its first line fails
        // and scoreRated() throws.
        std::cerr << "variant_season: " << e.what() << "\n";
        return 65;
    }
    return usage();
}
