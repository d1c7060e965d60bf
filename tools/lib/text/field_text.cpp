#include "lib/text/field_text.hpp"

#include <array>
#include <cstddef>

namespace kestrova::text {
namespace {

// U+FF61 to U+FF9F are EF BD A1..BF and EF BE 80..9F in UTF-8.
char32_t halfWidthAt(std::string_view t, std::size_t i) noexcept {
    if (i + 2 >= t.size() || static_cast<unsigned char>(t[i]) != 0xEF) return 0;
    const auto b1 = static_cast<unsigned char>(t[i + 1]);
    const auto b2 = static_cast<unsigned char>(t[i + 2]);
    if (b1 == 0xBD && b2 >= 0xA1 && b2 <= 0xBF) return 0xFF40 + static_cast<char32_t>(b2 - 0x80);
    if (b1 == 0xBE && b2 >= 0x80 && b2 <= 0x9F) return 0xFF80 + static_cast<char32_t>(b2 - 0x80);
    return 0;
}

// The full-width forms of U+FF61 to U+FF9F, in that order.
constexpr std::array<char16_t, 63> kFullWidth{
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ', u'ョ', u'ッ', u'ー',
    u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ',
    u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ',
    u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜'};

constexpr char32_t kVoicedMark = 0xFF9E;
constexpr char32_t kSemiVoicedMark = 0xFF9F;

constexpr std::u16string_view kTakesVoiced = u"カキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u16string_view kTakesSemiVoiced = u"ハヒフヘホ";

// In the katakana block every letter that takes a voiced mark is followed by
// its voiced form (カ ガ), and ハ to ホ by the semi-voiced one too (ハ バ パ).
// Nothing when the letter takes no such mark: the mark then stands alone.
char32_t marked(char32_t letter, char32_t mark) noexcept {
    const auto c = static_cast<char16_t>(letter);
    if (mark == kVoicedMark) {
        if (c == u'ウ') return u'ヴ';
        if (kTakesVoiced.find(c) != std::u16string_view::npos) return letter + 1;
    }
    if (mark == kSemiVoicedMark && kTakesSemiVoiced.find(c) != std::u16string_view::npos) return letter + 2;
    return 0;
}

void appendUtf8(char32_t c, std::string& out) {
    // Every letter here lies in U+3000..U+30FF: three bytes.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

constexpr std::string_view kIdeographicSpace = "\u3000";

}  // namespace

std::string_view trimBlanksAtEnds(std::string_view text) noexcept {
    for (;;) {
        if (text.starts_with(' ') || text.starts_with('\t')) {
            text.remove_prefix(1);
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (text.ends_with(' ') || text.ends_with('\t')) {
            text.remove_suffix(1);
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    return text;
}

void appendFullWidthKana(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t half = halfWidthAt(text, i);
        if (half == 0) {
            out.push_back(text[i++]);
            continue;
        }
        i += 3;
        const char32_t letter = kFullWidth[half - 0xFF61];
        const char32_t mark = halfWidthAt(text, i);
        if (const char32_t m = mark != 0 ? marked(letter, mark) : 0) {
            appendUtf8(m, out);
            i += 3;
        } else {
            appendUtf8(letter, out);
        }
    }
}

}  // namespace kestrova::text
