// kestrova-backtest: how well each figure would have picked the winners,
// race by race, with only what was known before the race.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "backtest/backtest_columns.hpp"
#include "backtest/backtest_options.hpp"
#include "backtest/backtest_program.hpp"
#include "backtest/race_reader.hpp"
#include "backtest/usage_text.hpp"
#include "common/exit_status.hpp"
#include "form/help_lists.hpp"
#include "form/shared_options.hpp"
#include "i18n/cli_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "lib/refusals/refusal_list.hpp"
#include "platform/program_start.hpp"

namespace {

using namespace kestrova;
using i18n::translate;

// The refusals as kestrova-form lists them, then the records left out.
std::string reasonList() {
    constexpr std::size_t kMeaningColumn = 22;
    std::string list =
        refusalList({.formRefusals = true, .japanese = false, .meaningColumn = kMeaningColumn, .malformedNote = {}});
    for (const backtest::LeftOutText& r : backtest::kLeftOutTexts)
        appendListLine(list, r.name, r.meaning.data(), kMeaningColumn);
    return list;
}

void declareOptions(CLI::App& app, backtest::CommandLine& c) {
    form::declareHistoryOptions(app, c.form);
    app.add_flag("--same-surface", c.sameSurface, translate("Count only earlier runs on the race's surface"));
    app.add_option("--within", c.within, translate("Count only earlier runs within W metres of the race's distance"))
        ->type_name("W");
    app.add_option("--since", c.since, translate("Score only races on this date or later"))->type_name("DATE");
    app.add_option("--until", c.until, translate("Score only races on this date or earlier"))->type_name("DATE");
    app.add_option("--by", c.by,
                   translate("Split every figure's line by surface, distance, class, venue or month (comma-separated)"))
        ->type_name("LIST");
    form::declareReadingOptions(
        app, c.form,
        i18n::marked("Score adjusted-last, adjusted-best and adjusted-mean3 too: the figures by "
                     "the index less its day's track variant, as kestrova-rate --variant works "
                     "it out from the same files"));
    app.set_version_flag("--version", std::string("kestrova-backtest ").append(kVersion), i18n::versionHelp());
    app.footer(i18n::message(backtest::kFooter, {form::columnList(backtest::kBacktestColumns), reasonList()}));
}

}  // namespace

int main(int argc, char** argv) {
    const platform::ProgramStart start(argc, argv);
    CLI::App app{translate(backtest::kDescription), "kestrova-backtest"};
    i18n::translateCli(app);
    backtest::CommandLine c;
    declareOptions(app, c);
    backtest::BacktestOptions options;
    try {
        app.parse(argc, argv);
        options = backtest::optionsOf(c);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);  // prints the help, the version or the error
        return status == 0 ? tools::kExitOk : tools::kExitUsage;
    } catch (const backtest::UsageError& e) {
        std::cerr << "kestrova-backtest: " << e.what() << "\n";
        return tools::kExitUsage;
    }
    return backtest::runBacktest(options);
}
