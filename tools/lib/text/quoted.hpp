// A name as the tools' messages show it: in double quotes.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::text {

inline std::string quoted(std::string_view text) {
    // Appended piece by piece: GCC 12 warns falsely of overlap in "\"" + text.
    std::string s = "\"";
    s.append(text).push_back('"');
    return s;
}

}  // namespace kestrova::text
