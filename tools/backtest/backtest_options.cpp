#include "backtest/backtest_options.hpp"

#include <algorithm>

#include "common/ascii_case.hpp"
#include "i18n/translate.hpp"

namespace kestrova::backtest {
namespace {

SegmentKind segmentKindOf(std::string_view text) {
    for (std::size_t k = 0; k < kSegmentKindNames.size(); ++k) {
        if (tools::equalsIgnoringAsciiCase(text, kSegmentKindNames[k])) return static_cast<SegmentKind>(k);
    }
    throw UsageError(i18n::message(
        "--by: \"{1}\" is no way to split the races; give surface, distance, class, venue or month", {text}));
}

std::vector<SegmentKind> segmentsOf(std::string_view text) {
    std::vector<SegmentKind> kinds;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const SegmentKind k = segmentKindOf(text.substr(0, comma));
        if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return kinds;
}

}  // namespace

BacktestOptions optionsOf(const CommandLine& c) {
    BacktestOptions o;
    o.form = form::optionsOf(c.form);
    o.sameSurface = c.sameSurface;
    o.within = c.within;
    if (!c.since.empty()) o.since = form::dateOption("--since", c.since);
    if (!c.until.empty()) o.until = form::dateOption("--until", c.until);
    if (o.since && o.until && *o.until < *o.since)
        throw UsageError(i18n::translate("--until: before --since; no race lies between them"));
    o.by = segmentsOf(c.by);
    return o;
}

}  // namespace kestrova::backtest
