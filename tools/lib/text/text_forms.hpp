// The small readings the field readers and columns need beside the venue,
// going and surface names: blanks trimmed, wide ASCII forms folded, and
// plain digits.
#pragma once

#include <string>
#include <string_view>

#include "lib/text/ascii_forms.hpp"
#include "lib/text/field_text.hpp"

namespace kestrova::variant {

using text::trimBlanks;

// Decimal digits only, ASCII: the value, or -1 for an empty text, any other
// character or more than nine digits.
long readDigits(std::string_view text) noexcept;

}  // namespace kestrova::variant
