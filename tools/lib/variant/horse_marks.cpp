#include "lib/variant/horse_marks.hpp"

#include <array>
#include <optional>

namespace kestrova::variant {
namespace {

constexpr std::array<std::string_view, 6> kLetters{"外", "地", "父", "市", "抽", "招"};

struct Brackets {
    std::string_view open;
    std::string_view close;
};
constexpr std::array<Brackets, 5> kBrackets{{{"(", ")"}, {"[", "]"}, {"【", "】"}, {"〔", "〕"}, {"<", ">"}}};

constexpr std::array<std::string_view, 11> kLeads{"○", "◯", "□", "◇", "◆", "●", "■", "☆", "★", "マル", "カク"};

// The length of the mark letter at the front of text, or 0.
std::size_t letterAt(std::string_view text) noexcept {
    for (const std::string_view l : kLetters) {
        if (text.starts_with(l)) return l.size();
    }
    return 0;
}

// The length of the mark at the front of text, or 0.
std::size_t markAt(std::string_view text) noexcept {
    for (const Brackets& b : kBrackets) {
        if (!text.starts_with(b.open)) continue;
        const std::string_view rest = text.substr(b.open.size());
        const std::size_t letter = letterAt(rest);
        if (letter != 0 && rest.substr(letter).starts_with(b.close)) return b.open.size() + letter + b.close.size();
    }
    for (const std::string_view lead : kLeads) {
        if (!text.starts_with(lead)) continue;
        if (const std::size_t letter = letterAt(text.substr(lead.size()))) return lead.size() + letter;
    }
    return 0;
}

}  // namespace

// Every mark holds one of the six letters, each three bytes in UTF-8 led by
// E5, E6 or E7; katakana are led by E3.
bool mayHoldHorseMark(std::string_view text) noexcept {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xE5 && b <= 0xE7) return true;
    }
    return false;
}

void dropHorseMarks(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t mark = markAt(text.substr(i))) {
            i += mark;
            continue;
        }
        out.push_back(text[i++]);
    }
}

}  // namespace kestrova::variant
