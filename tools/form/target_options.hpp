// What --format target asks for: the file's layout and race-ID form, and
// what the command line gives for cards that do not give it themselves.
#pragma once

#include <optional>
#include <string>

#include "form/runner_place.hpp"
#include "form/target_file.hpp"

namespace kestrova::form {

// The texts as CLI11 fills them in.
struct TargetCommandLine {
    std::string layout;
    std::string raceId;
    bool withRank = false;
    std::string outputDir;
    std::string date;
    std::string venue;
    std::optional<unsigned> kai;
    std::optional<unsigned> nichi;
    std::optional<unsigned> race;
    // Any given but the layout and race-ID form, which the table gives a
    // default.
    bool any() const noexcept {
        return withRank || !outputDir.empty() || !date.empty() || !venue.empty() || kai || nichi || race;
    }
};

struct TargetOptions {
    TargetStyle style;
    PlaceDefaults defaults;
    std::string outputDir;  // empty: standard output
};

// Throws cli::UsageError naming the option and what it takes.
TargetOptions targetOptionsOf(const TargetCommandLine& c);

}  // namespace kestrova::form
