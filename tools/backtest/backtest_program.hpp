// One run of kestrova-backtest: the results walked through a day at a time,
// the lines written; the exit status they add up to.
#pragma once

#include "backtest/backtest_options.hpp"
#include "lib/table/csv/cell_sink.hpp"

namespace kestrova::backtest {

// The table's cells, in UTF-8, go to cells when it is set (the page's view).
int runBacktest(const BacktestOptions& options, csv::CellSink* cells = nullptr);

}  // namespace kestrova::backtest
