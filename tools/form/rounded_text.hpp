// A number rounded for a spreadsheet column.
#pragma once

#include <string>

namespace kestrova::form {

// value to decimals (0 to 3) places, half away from zero, as its 15
// significant digits read: 46.85 gives 46.9, although the double closest to
// 46.85 lies just below it, as a person reading the figure expects. No
// minus sign on a value that rounds to zero; '.' as the separator.
std::string roundedText(double value, int decimals);

}  // namespace kestrova::form
