/*
 * Joins the command line to the run. The shared parser is given the option table, the help texts
 * and a callback; the callback turns the parsed values into BacktestOptions and starts the run
 * with the caller's cell sink. What the parser returns is the exit status.
 */
#include "backtest/backtest_command.hpp"

#include <string>

#include "backtest/backtest_columns.hpp"
#include "backtest/backtest_options.hpp"
#include "backtest/backtest_program.hpp"
#include "backtest/race_reader.hpp"
#include "backtest/usage_text.hpp"
#include "form/help_lists.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "lib/cli/backtest_options.hpp"
#include "lib/cli/command_line.hpp"
#include "lib/refusals/refusal_list.hpp"

namespace kestrova::backtest {
namespace {

// The refusals as kestrova-form lists them, then the records left out.
std::string reasonList() {
    constexpr std::size_t kMeaningColumn = 22;
    std::string list =
        refusalList({.formRefusals = true, .japanese = false, .meaningColumn = kMeaningColumn, .malformedNote = {}});
    // The same column serves both parts, so the meanings line up. Without its length, data() needs
    // each meaning to be a whole literal ending in a null.
    for (const LeftOutText& r : kLeftOutTexts) appendListLine(list, r.name, r.meaning.data(), kMeaningColumn);
    return list;
}

}  // namespace

int backtestCommand(int argc, const char* const* argv, csv::CellSink* cells) {
    const cli::ProgramHelp help{i18n::translate(kDescription),
                                i18n::message(kFooter, {form::columnList(kBacktestColumns), reasonList()}),
                                std::string("kestrova-backtest ").append(kVersion)};
    return cli::runCommandLine(cli::kBacktestOptions, help, argc, argv, [cells](const cli::OptionValues& given) {
        return runBacktest(optionsOf(given), cells);
    });
}

}  // namespace kestrova::backtest
