// What the command line asks of kestrova-backtest, read and checked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "form/form_options.hpp"
#include "lib/text/date_text.hpp"

namespace kestrova::backtest {

using form::UsageError;

// The ways a figure's line is split, in the order --by may name them.
enum class SegmentKind { Surface, Distance, Class, Venue, Month };

inline constexpr std::array<std::string_view, 5> kSegmentKindNames{"surface", "distance", "class", "venue", "month"};

// The texts as CLI11 fills them in: kestrova-form's own options (the inputs,
// --last, --decimals, --format, --japanese, --adjusted and the variant's)
// are read as kestrova-form reads them.
struct CommandLine {
    form::CommandLine form;
    bool sameSurface = false;
    std::optional<unsigned> within;
    std::string since;
    std::string until;
    std::string by;
};

struct BacktestOptions {
    form::FormOptions form;
    bool sameSurface = false;            // only earlier runs on the race's surface count
    std::optional<unsigned> within;      // only earlier runs within this many metres of the race's distance
    std::optional<text::RunDate> since;  // the races evaluated, both days included
    std::optional<text::RunDate> until;
    std::vector<SegmentKind> by;
};

// Throws UsageError naming the option and what it takes.
BacktestOptions optionsOf(const CommandLine& c);

}  // namespace kestrova::backtest
