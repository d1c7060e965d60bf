// Comparing an English name the way spreadsheets and exports vary it: in any
// ASCII case, and in nothing else.
#pragma once

#include <string_view>

namespace kestrova::tools {

// lower must be in lower case already.
constexpr bool equalsIgnoringAsciiCase(std::string_view text, std::string_view lower) noexcept {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char folded = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (folded != lower[i]) return false;
    }
    return true;
}

}  // namespace kestrova::tools
