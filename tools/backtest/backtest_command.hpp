// The whole of kestrova-backtest from its arguments to its exit status, for
// its main and for the page, which runs it over files it holds.
#pragma once

#include "lib/table/csv/cell_sink.hpp"

namespace kestrova::backtest {

// The output table's cells go to cells when it is set.
int backtestCommand(int argc, const char* const* argv, csv::CellSink* cells = nullptr);

}  // namespace kestrova::backtest
