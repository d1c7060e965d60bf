// Full-width forms a Japanese IME types in place of ASCII number characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kestrova::detail {

struct Folded {
    char ascii;
    std::size_t length;  // bytes of the full-width form
};

// ０-９, ＋, －, −, ．, ， and the ideographic space U+3000 at the start of
// text, read as their ASCII counterparts ('-' for both minus forms, ' ' for
// the space).
std::optional<Folded> foldFullWidth(std::string_view text) noexcept;

}  // namespace kestrova::detail
