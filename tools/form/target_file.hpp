// The external-index file of a race-database program: one figure a runner,
// keyed by race ID and 馬番, digits only, no header, CRLF line ends.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "form/race_id.hpp"

namespace kestrova::form {

// 馬単位: a line a runner, RACEID馬番,指数[,順位]. レース単位: a line a race,
// RACEID,指数1[,順位1],指数2… for 馬番 1 up to the race's highest.
enum class TargetLayout { Horse, Race };

struct TargetStyle {
    TargetLayout layout = TargetLayout::Horse;
    RaceIdForm form = RaceIdForm::New;
    bool withRank = false;
};

struct TargetRunner {
    unsigned number = 0;  // 馬番
    std::string figure;   // as written; empty for a runner without one
    std::string rank;     // empty for a runner without a figure
};

struct TargetRace {
    RacePlace place;
    std::vector<TargetRunner> runners;  // any order
};

// The lines of the races, sorted by race ID and 馬番. A runner without a
// figure has no line in the horse layout and empty fields in the race one.
std::string targetText(std::span<const TargetRace> races, const TargetStyle& style);

}  // namespace kestrova::form
