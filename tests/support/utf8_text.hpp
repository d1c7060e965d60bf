// Whether a whole text is well-formed UTF-8, as the tests ask it; the
// programs themselves scan a piece at a time and need to know where a fault is.
#pragma once

#include <string_view>

#include "encoding/utf8_check.hpp"

namespace kestrova::test {

inline bool isUtf8(std::string_view text) noexcept {
    return encoding::scanUtf8(text).valid == text.size();
}

}  // namespace kestrova::test
