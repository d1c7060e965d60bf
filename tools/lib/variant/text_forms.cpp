/*
 * Folds full-width ASCII to plain ASCII by matching its three-byte UTF-8 forms, and reads short
 * runs of digits as a number.
 */
#include "variant/text_forms.hpp"

namespace kestrova::variant {

void foldFullWidthAscii(std::string_view text, std::string& out) {
    // text must not be a view of out, which is emptied before text is read.
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 == 0xEF && i + 2 < text.size()) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            // U+FF01..U+FF3F is EF BC 81..BF, U+FF40..U+FF5E is EF BD 80..9E.
            if ((b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) || (b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E)) {
                // A step of one in b1 is worth 64 code points. EF BC 90 gives 0xFF10, then 0x30,
                // the digit '0'.
                const unsigned codePoint = 0xFF00u + ((b1 - 0xBCu) << 6) + (b2 - 0x80u);
                out.push_back(static_cast<char>(codePoint - 0xFF00u + 0x20u));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
}

long readDigits(std::string_view text) noexcept {
    // Nine digits reach 999999999 at most, which fits a 32-bit long; leading zeros count towards
    // the nine.
    if (text.empty() || text.size() > 9) return -1;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace kestrova::variant
