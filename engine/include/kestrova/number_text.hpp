// Reading the number texts a user types: distance, minutes, seconds, tenths.
#pragma once

#include <optional>
#include <string_view>

#include "kestrova/decimal_separator.hpp"

namespace kestrova {

// Full-width digits, signs and separators read as their ASCII forms. Then:
// optional blanks (space, tab, U+3000) around an optional sign directly
// followed by decimal digits with at most one separator. Gives the double
// nearest to the text, or nothing for any other text or for a value too
// large for a double.
std::optional<double> readNumberText(std::string_view text, DecimalSeparator separator = {});

}  // namespace kestrova
