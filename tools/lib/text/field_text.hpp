// A field as the tools read it: blanks around it ignored, half-width
// katakana read as the full-width letters they stand for (ﾀﾞｰﾄ is ダート).
// The field itself is left as it is; only the reading changes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrova::text {

// Drops ASCII spaces, tabs and U+3000 (the ideographic space) from both
// ends. The test for none, which nearly every field passes, is inline.
std::string_view trimBlanksAtEnds(std::string_view text) noexcept;

// The bytes a blank may begin with (space, tab, and E3 of U+3000) and end
// with (space, tab, and its last byte 80): a field with neither at its ends,
// nearly every one, is passed on after two loads.
inline constexpr std::array<std::uint8_t, 256> kBlankEdges = [] {
    std::array<std::uint8_t, 256> edges{};
    edges[static_cast<unsigned char>(' ')] = 3;
    edges[static_cast<unsigned char>('\t')] = 3;
    edges[0xE3] |= 1;  // may begin U+3000
    edges[0x80] |= 2;  // may end it
    return edges;
}();

[[gnu::always_inline]] inline std::string_view trimBlanks(std::string_view text) noexcept {
    if (text.empty()) return text;
    const unsigned first = kBlankEdges[static_cast<unsigned char>(text.front())] & 1;
    const unsigned last = kBlankEdges[static_cast<unsigned char>(text.back())] & 2;
    return (first | last) != 0 ? trimBlanksAtEnds(text) : text;
}

// The field at column i, trimmed; empty where the record has no such column.
inline std::string_view fieldAt(std::span<const std::string_view> fields, std::optional<std::size_t> i) noexcept {
    return i && *i < fields.size() ? trimBlanks(fields[*i]) : std::string_view();
}

// Whether the text holds a half-width katakana letter (U+FF61 to U+FF9F, EF
// BD A1 to EF BE 9F in UTF-8).
inline bool hasHalfWidthKana(std::string_view text) noexcept {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != '\xEF') continue;
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        const auto b2 = static_cast<unsigned char>(text[i + 2]);
        if ((b1 == 0xBD && b2 >= 0xA1 && b2 <= 0xBF) || (b1 == 0xBE && b2 >= 0x80 && b2 <= 0x9F)) return true;
    }
    return false;
}

// The text with each half-width katakana letter, and a letter followed by a
// half-width voiced or semi-voiced mark, written as its full-width letter.
void appendFullWidthKana(std::string_view text, std::string& out);

// Keeps the folded text of one field, so that reading many fields allocates
// only for the rare one that needs folding.
class FieldReader {
public:
    // The trimmed text, folded when it needs it; valid until the next call.
    std::string_view read(std::string_view field) { return folded(trimBlanks(field)); }

    // The text folded, or the text itself when it holds no half-width kana.
    std::string_view folded(std::string_view text) {
        if (!hasHalfWidthKana(text)) return text;
        folded_.clear();
        appendFullWidthKana(text, folded_);
        return folded_;
    }

private:
    std::string folded_;
};

}  // namespace kestrova::text
