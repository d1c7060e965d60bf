// The small readings the variant method's columns need beside the names
// library's: full-width ASCII as an IME types it, and plain digits.
#pragma once

#include <string>
#include <string_view>

#include "names/field_text.hpp"

namespace kestrova::variant {

using names::trimBlanks;

// Full-width ASCII (U+FF01 to U+FF5E: ０, Ｒ, （) as ASCII, everything else
// byte for byte, into out.
void foldFullWidthAscii(std::string_view text, std::string& out);

// Decimal digits only, ASCII: the value, or -1 for an empty text, any other
// character or more than nine digits.
long readDigits(std::string_view text) noexcept;

}  // namespace kestrova::variant
