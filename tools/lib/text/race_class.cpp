#include "lib/text/race_class.hpp"

#include <string>

#include "lib/text/text_forms.hpp"

namespace kestrova::variant {
namespace {

bool latinOrDigit(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// mark occurs in text with no Latin letter or digit right before or after it.
bool hasLatinMark(std::string_view text, std::string_view mark) noexcept {
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
        const std::size_t end = at + mark.size();
        const bool apartBefore = at == 0 || !latinOrDigit(text[at - 1]);
        const bool apartAfter = end == text.size() || !latinOrDigit(text[end]);
        if (apartBefore && apartAfter) return true;
    }
    return false;
}

// word occurs in text with no ASCII digit right before it: 500万 is not read
// inside 1500万, nor 1勝 inside 11勝.
bool hasWord(std::string_view text, std::string_view word) noexcept {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        if (at == 0 || text[at - 1] < '0' || text[at - 1] > '9') return true;
    }
    return false;
}

struct Form {
    std::string_view text;
    bool latin;  // a Latin mark, which must stand apart
    RaceClass readsAs;
};

// Searched in this order; the first form found decides. The Roman numerals
// come longest first, so GIII is not read as GI.
constexpr std::array kForms{
    Form{"G1", true, RaceClass::G1},          Form{"GⅠ", true, RaceClass::G1},
    Form{"GIII", true, RaceClass::G3},        Form{"GII", true, RaceClass::G2},
    Form{"GI", true, RaceClass::G1},          Form{"G2", true, RaceClass::G2},
    Form{"GⅡ", true, RaceClass::G2},          Form{"G3", true, RaceClass::G3},
    Form{"GⅢ", true, RaceClass::G3},          Form{"リステッド", false, RaceClass::Open},
    Form{"L", true, RaceClass::Open},         Form{"オープン", false, RaceClass::Open},
    Form{"OP", true, RaceClass::Open},        Form{"3勝", false, RaceClass::Win3},
    Form{"1600万", false, RaceClass::Win3},   Form{"2勝", false, RaceClass::Win2},
    Form{"1000万", false, RaceClass::Win2},   Form{"1勝", false, RaceClass::Win1},
    Form{"500万", false, RaceClass::Win1},    Form{"未勝利", false, RaceClass::Maiden},
    Form{"新馬", false, RaceClass::Newcomer}, Form{"メイクデビュー", false, RaceClass::Newcomer},
};

}  // namespace

std::optional<RaceClass> readRaceClass(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string folded;
    text::appendAsciiForms(text, folded);
    for (const Form& form : kForms) {
        if (form.latin ? hasLatinMark(folded, form.text) : hasWord(folded, form.text)) return form.readsAs;
    }
    return std::nullopt;
}

}  // namespace kestrova::variant
