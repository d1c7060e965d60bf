// The wide forms a Japanese input method or export writes for ASCII: the
// full-width forms U+FF01 to U+FF5E (０, Ｒ, ：, ｍ, （), the minus sign
// U+2212 and the ideographic space U+3000. Every form the engine reads as
// ASCII in a number is among them, so a text the tools fold reads as the
// engine reads it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::text {

struct AsciiForm {
    char ascii;
    std::size_t length;  // bytes of the wide form
};

// The wide form text begins with, as its ASCII character.
std::optional<AsciiForm> asciiFormAt(std::string_view text) noexcept;

// The same for the form text ends with.
std::optional<AsciiForm> asciiFormAtEnd(std::string_view text) noexcept;

// The ASCII digit text begins with, either form: its value and its length.
struct Digit {
    unsigned value;
    std::size_t length;
};
std::optional<Digit> digitAt(std::string_view text) noexcept;
std::optional<Digit> digitAtEnd(std::string_view text) noexcept;

// The text with every wide form as its ASCII character, everything else
// byte for byte, into out.
void appendAsciiForms(std::string_view text, std::string& out);
std::string asciiForms(std::string_view text);

}  // namespace kestrova::text
