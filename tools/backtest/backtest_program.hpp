// One run of kestrova-backtest: the results walked through a day at a time,
// the lines written; the exit status they add up to.
#pragma once

#include "backtest/backtest_options.hpp"

namespace kestrova::backtest {

int runBacktest(const BacktestOptions& options);

}  // namespace kestrova::backtest
