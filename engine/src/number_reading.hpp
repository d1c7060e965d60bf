// The engine's own way to read a number text, for the calculation itself.
#pragma once

#include <string_view>

#include "kestrova/decimal_separator.hpp"

namespace kestrova::detail {

// As readNumberText, but true with the value stored, or false. The
// calculation keeps the value in a register: an optional handed back through
// memory is stored in parts and then read back whole, which stalls.
bool readNumberInto(std::string_view text, DecimalSeparator separator, double& value);

}  // namespace kestrova::detail
