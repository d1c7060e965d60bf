// A field as the tools read it: blanks around it ignored, half-width
// katakana read as the full-width letters they stand for (ﾀﾞｰﾄ is ダート).
// The field itself is left as it is; only the reading changes.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::names {

// Drops ASCII spaces, tabs and U+3000 (the ideographic space) from both ends.
std::string_view trimBlanks(std::string_view text) noexcept;

// Whether the text holds a half-width katakana letter (U+FF61 to U+FF9F).
bool hasHalfWidthKana(std::string_view text) noexcept;

// The text with each half-width katakana letter, and a letter followed by a
// half-width voiced or semi-voiced mark, written as its full-width letter.
void appendFullWidthKana(std::string_view text, std::string& out);

// Keeps the folded text of one field, so that reading many fields allocates
// only for the rare one that needs folding.
class FieldReader {
public:
    // The trimmed text, folded when it needs it; valid until the next call.
    std::string_view read(std::string_view field) {
        const std::string_view t = trimBlanks(field);
        if (!hasHalfWidthKana(t)) return t;
        folded_.clear();
        appendFullWidthKana(t, folded_);
        return folded_;
    }

private:
    std::string folded_;
};

}  // namespace kestrova::names
