// Writing one CSV field the way RFC 4180 wants it, quoted only when needed.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kestrova::csv {

inline constexpr std::array<bool, 256> kNeedsQuotes = [] {
    std::array<bool, 256> needs{};
    for (const char c : {',', '"', '\r', '\n'}) needs[static_cast<unsigned char>(c)] = true;
    return needs;
}();

// True when the field holds a comma, a quote, a CR or an LF. Inline: the
// writer asks it of short fields for every record.
inline bool needsQuotes(std::string_view field) noexcept {
    for (const char c : field) {
        if (kNeedsQuotes[static_cast<unsigned char>(c)]) return true;
    }
    return false;
}

// Appends the field to out, in quotes with its quotes doubled where needed.
void appendField(std::string& out, std::string_view field);

}  // namespace kestrova::csv
