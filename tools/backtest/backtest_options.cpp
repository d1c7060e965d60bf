/*
 * Turns parsed option values into BacktestOptions. The history options are read first into the
 * form part, then the filters, the date range and the segment kinds are set here. An optional left
 * empty means that its option was not given.
 */
#include "backtest/backtest_options.hpp"

#include <algorithm>
#include <iterator>

#include "common/ascii_case.hpp"
#include "i18n/translate.hpp"
#include "lib/cli/usage_error.hpp"

namespace kestrova::backtest {
namespace {

using cli::BacktestOption;

// The table has checked the names: each is one of kSegmentKindNames.
std::vector<SegmentKind> segmentsOf(const std::vector<std::string>& names) {
    std::vector<SegmentKind> kinds;
    for (const std::string& name : names) {
        const auto* found = std::find_if(std::begin(kSegmentKindNames), std::end(kSegmentKindNames),
                                         [&](std::string_view k) { return tools::equalsIgnoringAsciiCase(name, k); });
        // The position becomes the enum value, so kSegmentKindNames must keep the order of
        // SegmentKind: index 1 is Distance.
        const auto k = static_cast<SegmentKind>(found - std::begin(kSegmentKindNames));
        // A kind named twice is kept once, at its first place: month, venue, month gives Month,
        // Venue.
        if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
    }
    return kinds;
}

}  // namespace

BacktestOptions optionsOf(const cli::OptionValues& given) {
    BacktestOptions o;
    form::readHistoryOptions<BacktestOption>(given, o.form);
    o.sameSurface = given.given(BacktestOption::SameSurface);
    if (given.given(BacktestOption::Within)) o.within = static_cast<unsigned>(given.whole(BacktestOption::Within));
    if (given.given(BacktestOption::Since)) o.since = form::dateOption("--since", given.text(BacktestOption::Since));
    if (given.given(BacktestOption::Until)) o.until = form::dateOption("--until", given.text(BacktestOption::Until));
    // Equal dates pass and make a range of one day.
    if (o.since && o.until && *o.until < *o.since)
        throw cli::UsageError(i18n::translate("--until: before --since; no race lies between them"));
    o.by = segmentsOf(given.texts(BacktestOption::By));
    return o;
}

}  // namespace kestrova::backtest
