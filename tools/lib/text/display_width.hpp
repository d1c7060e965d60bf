// Columns a terminal gives a text, for tables and help lists aligned there.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrova::text {

// Two for a character of East Asian Width W or F (漢字, かな, カナ,
// full-width forms), one for any other, half-width katakana included. The
// text is UTF-8.
std::size_t displayWidth(std::string_view utf8) noexcept;

}  // namespace kestrova::text
