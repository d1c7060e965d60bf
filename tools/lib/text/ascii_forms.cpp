/*
 * Matches three-byte UTF-8 sequences against the wide forms of ASCII and gives the character with
 * the bytes it took. The end lookup, both digit readers and the whole-text fold go through
 * asciiFormAt, so they agree on what counts as wide. No state is kept between calls.
 */
#include "lib/text/ascii_forms.hpp"

namespace kestrova::text {

std::optional<AsciiForm> asciiFormAt(std::string_view text) noexcept {
    if (text.size() < 3) return std::nullopt;
    const auto b0 = static_cast<unsigned char>(text[0]);
    const auto b1 = static_cast<unsigned char>(text[1]);
    const auto b2 = static_cast<unsigned char>(text[2]);
    // U+FF01..U+FF3F is EF BC 81..BF, U+FF40..U+FF5E is EF BD 80..9E.
    if (b0 == 0xEF && b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) return AsciiForm{static_cast<char>(b2 - 0x81 + '!'), 3};
    // EF BD 8D is 0x8D - 0x80 = 13 past '`', which is 'm'.
    if (b0 == 0xEF && b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) return AsciiForm{static_cast<char>(b2 - 0x80 + '`'), 3};
    if (b0 == 0xE2 && b1 == 0x88 && b2 == 0x92) return AsciiForm{'-', 3};  // U+2212 minus sign
    if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) return AsciiForm{' ', 3};  // U+3000 ideographic space
    return std::nullopt;
}

std::optional<AsciiForm> asciiFormAtEnd(std::string_view text) noexcept {
    if (text.size() < 3) return std::nullopt;
    // In UTF-8 a match here is a whole character, since E2, E3 and EF are never continuation
    // bytes.
    return asciiFormAt(text.substr(text.size() - 3));
}

namespace {

std::optional<Digit> digitOf(char c, std::size_t length) noexcept {
    if (c < '0' || c > '9') return std::nullopt;
    return Digit{static_cast<unsigned>(c - '0'), length};
}

}  // namespace

std::optional<Digit> digitAt(std::string_view text) noexcept {
    if (text.empty()) return std::nullopt;
    if (const auto d = digitOf(text.front(), 1)) return d;
    const auto wide = asciiFormAt(text);
    // A wide form other than a digit, such as a full-width colon, gives nothing.
    return wide ? digitOf(wide->ascii, wide->length) : std::nullopt;
}

std::optional<Digit> digitAtEnd(std::string_view text) noexcept {
    if (text.empty()) return std::nullopt;
    if (const auto d = digitOf(text.back(), 1)) return d;
    const auto wide = asciiFormAtEnd(text);
    return wide ? digitOf(wide->ascii, wide->length) : std::nullopt;
}

void appendAsciiForms(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size();) {
        // Every wide form begins with a byte of E2, E3 or EF.
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0xE2) {
            if (const auto f = asciiFormAt(text.substr(i))) {
                out.push_back(f->ascii);
                i += f->length;
                continue;
            }
        }
        // Unmatched characters pass through byte by byte; their continuation bytes lie below 0xC0
        // and skip the lookup.
        out.push_back(text[i++]);
    }
}

std::string asciiForms(std::string_view text) {
    std::string out;
    // Folding only shrinks text, three bytes to one, so this capacity suffices.
    out.reserve(text.size());
    appendAsciiForms(text, out);
    return out;
}

}  // namespace kestrova::text
