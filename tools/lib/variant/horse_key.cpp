#include "lib/variant/horse_key.hpp"

#include <array>
#include <cstdint>

#include "lib/text/ascii_forms.hpp"
#include "lib/text/field_text.hpp"
#include "lib/variant/horse_marks.hpp"

namespace kestrova::variant {
namespace {

// The lead bytes of what the key changes: blanks (space, tab, E3 of U+3000,
// C2 of U+00A0), full-width ASCII and half-width katakana (EF), and the mark
// letters (E5 to E7). A name of plain katakana has none but E3.
constexpr std::array<bool, 256> kMayChange = [] {
    std::array<bool, 256> b{};
    b[static_cast<unsigned char>(' ')] = true;
    b[static_cast<unsigned char>('\t')] = true;
    for (const unsigned c : {0xC2u, 0xE3u, 0xE5u, 0xE6u, 0xE7u, 0xEFu}) b[c] = true;
    return b;
}();

bool plain(std::string_view name) noexcept {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!kMayChange[c]) continue;
        // E3 leads every katakana letter too: only U+3000 itself counts.
        if (c == 0xE3 && name.substr(i, 3) != "\u3000") continue;
        return false;
    }
    return true;
}

void appendWithoutBlanks(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
        } else if (text.substr(i, 3) == "\u3000") {
            i += 3;
        } else if (text.substr(i, 2) == "\u00A0") {
            i += 2;
        } else {
            out.push_back(text[i++]);
        }
    }
}

}  // namespace

std::string_view horseNameKey(std::string_view name, std::string& out) {
    if (plain(name)) return name;
    std::string ascii;
    text::appendAsciiForms(name, ascii);
    std::string kana;
    text::appendFullWidthKana(ascii, kana);
    std::string bare;
    appendWithoutBlanks(kana, bare);
    out.clear();
    if (!mayHoldHorseMark(bare)) {
        out = std::move(bare);
        return out;
    }
    dropHorseMarks(bare, out);
    return out;
}

}  // namespace kestrova::variant
