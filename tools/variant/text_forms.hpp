// The small readings every column of the variant method needs: blanks around
// a value, and full-width ASCII as an IME types it.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::variant {

// Without the ASCII spaces, tabs and ideographic spaces (U+3000) around it.
std::string_view trimBlanks(std::string_view text) noexcept;

// Full-width ASCII (U+FF01 to U+FF5E: ０, Ｒ, （) as ASCII, everything else
// byte for byte, into out.
void foldFullWidthAscii(std::string_view text, std::string& out);

// Decimal digits only, ASCII: the value, or -1 for an empty text, any other
// character or more than nine digits.
long readDigits(std::string_view text) noexcept;

}  // namespace kestrova::variant
