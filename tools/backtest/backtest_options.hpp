// What the command line asks of kestrova-backtest, read and checked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "form/form_options.hpp"
#include "lib/cli/backtest_options.hpp"
#include "lib/cli/command_line.hpp"
#include "lib/text/date_text.hpp"

namespace kestrova::backtest {

// The ways a figure's line is split, in the order --by may name them
// (cli::kSegmentKindNames).
enum class SegmentKind { Surface, Distance, Class, Venue, Month };

using cli::kSegmentKindNames;

struct BacktestOptions {
    form::FormOptions form;
    bool sameSurface = false;            // only earlier runs on the race's surface count
    std::optional<unsigned> within;      // only earlier runs within this many metres of the race's distance
    std::optional<text::RunDate> since;  // the races evaluated, both days included
    std::optional<text::RunDate> until;
    std::vector<SegmentKind> by;
};

// The options given, read; throws cli::UsageError naming the option and what
// it takes.
BacktestOptions optionsOf(const cli::OptionValues& given);

}  // namespace kestrova::backtest
