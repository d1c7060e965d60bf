/*
 * Matches the first three bytes of a text against the full-width number characters and gives the
 * ASCII counterpart, or nothing.
 */
#include "full_width.hpp"

namespace kestrova::detail {

std::optional<Folded> foldFullWidth(std::string_view text) noexcept {
    // Also keeps the three reads below in bounds.
    if (text.size() < 3) return std::nullopt;
    // Plain char may be signed, and a negative value would never equal 0xEF.
    const auto b0 = static_cast<unsigned char>(text[0]);
    const auto b1 = static_cast<unsigned char>(text[1]);
    const auto b2 = static_cast<unsigned char>(text[2]);
    if (b0 == 0xEF && b1 == 0xBC) {  // U+FF00 to U+FF3F
        // ５ is EF BC 95, so it gives '0' + 5.
        if (b2 >= 0x90 && b2 <= 0x99) return Folded{static_cast<char>('0' + (b2 - 0x90)), 3};
        switch (b2) {
            case 0x8B: return Folded{'+', 3};
            case 0x8D: return Folded{'-', 3};
            case 0x8E: return Folded{'.', 3};
            case 0x8C: return Folded{',', 3};
            default: return std::nullopt;
        }
    }
    if (b0 == 0xE2 && b1 == 0x88 && b2 == 0x92) return Folded{'-', 3};  // U+2212 minus sign
    if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) return Folded{' ', 3};  // U+3000 ideographic space
    return std::nullopt;
}

}  // namespace kestrova::detail
