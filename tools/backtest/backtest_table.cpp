/*
 * Lays the walk's segment lines out as rows under the captions of kBacktestColumns. The averages
 * come from FigureLine::metrics, and cell turns each into text, with a blank for a missing one.
 */
#include "backtest/backtest_table.hpp"

#include "backtest/backtest_columns.hpp"
#include "lib/decimal/exact.hpp"
#include "lib/decimal/rounding.hpp"

namespace kestrova::backtest {
namespace {

// The value as it is shown, rounded once as every figure is.
std::string cell(const std::optional<double>& v, int decimals) {
    if (!v) return {};
    const std::optional<decimal::Exact> shown = decimal::shownValue(*v);
    if (!shown) return {};
    std::string out;
    decimal::appendRounded(out, *shown, decimals);
    return out;
}

}  // namespace

form::FormTable backtestTable(std::span<const SegmentLines* const> segments, bool adjusted, bool japanese) {
    form::FormTable t;
    for (const OutputColumn& c : kBacktestColumns) {
        t.header.emplace_back(japanese ? c.japanese : c.english);
        t.numbers.push_back(c.number);
    }
    // Without the adjustment the first half of kFigureKinds is shown, so the adjusted kinds must
    // stay in the second half, and a new kind needs its place in both.
    const std::size_t figures = adjusted ? kFigureKinds.size() : kFigureKinds.size() / 2;
    for (const SegmentLines* s : segments) {
        for (std::size_t f = 0; f < figures; ++f) {
            const FigureLine& line = s->lines[f];
            const FigureLine::Metrics m = line.metrics();
            // The cells must follow the order and number of kBacktestColumns, since header and row
            // are matched by position alone.
            t.rows.push_back({{s->label, std::string(kFigureKinds[f].name), std::to_string(line.races),
                               cell(m.coverage, 1), cell(m.win, 1), cell(m.top3, 1), cell(m.roi, 1), cell(m.rho, 3),
                               cell(m.favouriteWin, 1), cell(m.favouriteRoi, 1), cell(m.randomWin, 1)},
                              {}});
        }
    }
    return t;
}

}  // namespace kestrova::backtest
