// The walk's lines as cells: one row a segment and figure.
#pragma once

#include <span>

#include "backtest/race_walk.hpp"
#include "form/form_table.hpp"

namespace kestrova::backtest {

// Percentages to one decimal and rho to three, rounded half away from zero
// as the form rounds its means; an empty cell where no race gives a number.
form::FormTable backtestTable(std::span<const SegmentLines* const> segments, bool adjusted, bool japanese);

}  // namespace kestrova::backtest
