// Number texts too long to write out in a table of cases.
#pragma once

#include <cstddef>
#include <string>

namespace kestrova::testing_support {

// "1" and then `zeros` zeros.
inline std::string hugeNumber(std::size_t zeros) {
    std::string s = "1";
    s.append(zeros, '0');
    return s;
}

// "0." and `zeros` zeros, then a final "1"; `sign` goes in front.
inline std::string tinyNumber(std::size_t zeros, const char* sign = "") {
    std::string s = sign;
    s.append("0.").append(zeros, '0').append("1");
    return s;
}

}  // namespace kestrova::testing_support
