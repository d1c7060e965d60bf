// The columns kestrova-backtest writes, with their English and Japanese
// captions: the one list the output, --help and the tests read.
#pragma once

#include <array>

#include "form/form_columns.hpp"

namespace kestrova::backtest {

using form::OutputColumn;

inline constexpr std::array<OutputColumn, 11> kBacktestColumns{{
    {"segment", "区分", false},
    {"figure", "指数", false},
    {"races", "レース数", true},
    {"coverage", "指数保有率", true},
    {"win", "勝率", true},
    {"top3", "複勝率", true},
    {"roi", "単勝回収率", true},
    {"rho", "順位相関", true},
    {"favourite-win", "1番人気勝率", true},
    {"favourite-roi", "1番人気回収率", true},
    {"random-win", "無作為勝率", true},
}};

}  // namespace kestrova::backtest
