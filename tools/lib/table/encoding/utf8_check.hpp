// Checking that bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), a piece at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrova::encoding {

struct Utf8Scan {
    std::size_t valid = 0;    // length of the prefix made of whole, valid sequences
    bool incomplete = false;  // the rest is the start of a valid sequence cut off by the end
};

// Where the first fault lies: text.substr(valid) starts with an invalid
// sequence, unless incomplete is set (or valid == text.size()).
Utf8Scan scanUtf8(std::string_view text) noexcept;

inline bool isUtf8(std::string_view text) noexcept {
    const Utf8Scan s = scanUtf8(text);
    return s.valid == text.size();
}

}  // namespace kestrova::encoding
