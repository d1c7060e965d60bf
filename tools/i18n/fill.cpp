/*
 * Puts values into the numbered placeholders of a text in one pass from left to right, so a {1}
 * inside an inserted value is not filled again.
 */
#include "i18n/translate.hpp"

namespace kestrova::i18n {

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool placeholder =
            text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}';
        // {1} gives n = 0, the first value; with two values {3} gives 2 and is copied as it
        // stands.
        const std::size_t n = placeholder ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
        if (!placeholder || n >= values.size()) {
            out.push_back(text[i]);  // not one of ours: a text may hold braces of its own
            continue;
        }
        out.append(values.begin()[n]);
        // The loop's own ++i passes the third character of the placeholder.
        i += 2;
    }
    return out;
}

std::string message(const char* msgid, std::initializer_list<std::string_view> values) {
    return fill(translate(msgid), values);
}

}  // namespace kestrova::i18n
