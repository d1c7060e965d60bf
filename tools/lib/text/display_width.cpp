#include "lib/text/display_width.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kestrova::text {
namespace {

// The blocks of wide and full-width characters, in order.
constexpr std::pair<char32_t, char32_t> kWide[] = {
    {0x1100, 0x115F},   // Hangul leading jamo
    {0x2E80, 0x303E},   // CJK radicals, ideographic description, CJK symbols and punctuation
    {0x3041, 0x33FF},   // hiragana, katakana, bopomofo, Hangul compatibility jamo, kanbun, CJK compatibility
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0xFF00, 0xFF60},   // full-width forms
    {0xFFE0, 0xFFE6},   // full-width signs
    {0x20000, 0x3FFFD}  // CJK extensions B and later
};

bool wide(char32_t c) noexcept {
    if (c < kWide[0].first) return false;
    return std::any_of(std::begin(kWide), std::end(kWide),
                       [c](const auto& r) { return c >= r.first && c <= r.second; });
}

}  // namespace

std::size_t displayWidth(std::string_view text) noexcept {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? char32_t{b} : char32_t{b} & (0x7Fu >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        width += wide(c) ? 2u : 1u;
        i += length;
    }
    return width;
}

}  // namespace kestrova::text
