/*
 * Reads plain digits into a long; nine at most keep the value within 32 bits.
 */
#include "lib/text/text_forms.hpp"

namespace kestrova::variant {

long readDigits(std::string_view text) noexcept {
    if (text.empty() || text.size() > 9) return -1;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace kestrova::variant
