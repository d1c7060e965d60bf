#include "kestrova/decimal_separator.hpp"

#include <stdexcept>

#include "full_width.hpp"

namespace kestrova {
namespace {

// Length of the UTF-8 sequence that starts with this byte, 0 when it starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool isOneCharacter(std::string_view s) {
    if (s.empty() || sequenceLength(static_cast<unsigned char>(s[0])) != s.size()) return false;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

// Number texts are read with their full-width forms folded, so a full-width
// separator is held as its ASCII form.
std::string_view folded(std::string_view s) {
    if (const auto f = detail::foldFullWidth(s)) return f->ascii == '.' ? "." : f->ascii == ',' ? "," : "0";
    return s;
}

// A separator that could also be read as part of a number would make number
// texts ambiguous.
bool clashesWithNumber(std::string_view s) {
    return s.size() == 1 && (std::string_view("0123456789+- \t").find(s[0]) != std::string_view::npos);
}

}  // namespace

DecimalSeparator::DecimalSeparator(std::string_view text) {
    if (!isOneCharacter(text)) {
        throw std::invalid_argument("a decimal separator is one character that is no digit, sign or blank");
    }
    const std::string_view utf8 = folded(text);
    if (clashesWithNumber(utf8)) {
        throw std::invalid_argument("a decimal separator is one character that is no digit, sign or blank");
    }
    bytes_ = {0, 0, 0, 0};
    for (std::size_t i = 0; i < utf8.size(); ++i) bytes_[i] = utf8[i];
    size_ = utf8.size();
}

}  // namespace kestrova
