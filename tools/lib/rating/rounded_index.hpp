// The index as a spreadsheet column wants it: a fixed number of decimals.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::rate {

inline constexpr int kMostDecimals = 3;

// The display text (46.8000000000001) rounded half away from zero to the
// given decimals (0 to kMostDecimals), every one of them written: 46.8 at
// one, 47 at none, 46.800 at three. The decimal digits of the text are
// rounded, not the double behind them, so that 88.5 at none is 89 as a
// reader of the window's 88.5 expects. A text in the E form, or no number,
// is given back as it is.
std::string_view roundedIndex(std::string_view display, int decimals, std::string& out);

}  // namespace kestrova::rate
