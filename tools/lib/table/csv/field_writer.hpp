// Writing one CSV field the way RFC 4180 wants it, quoted only when needed.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kestrova::csv {

constexpr std::array<bool, 256> quotedFor(char delimiter) {
    std::array<bool, 256> needs{};
    for (const char c : {delimiter, '"', '\r', '\n'}) needs[static_cast<unsigned char>(c)] = true;
    return needs;
}

inline constexpr std::array<bool, 256> kNeedsQuotes = quotedFor(',');
inline constexpr std::array<bool, 256> kNeedsQuotesTab = quotedFor('\t');

// True when the field holds the delimiter (a comma or a tab), a quote, a CR
// or an LF. Inline: the writer asks it of short fields for every record.
inline bool needsQuotes(std::string_view field, char delimiter = ',') noexcept {
    const std::array<bool, 256>& needs = delimiter == '\t' ? kNeedsQuotesTab : kNeedsQuotes;
    for (const char c : field) {
        if (needs[static_cast<unsigned char>(c)]) return true;
    }
    return false;
}

// Appends the field to out, in quotes with its quotes doubled where needed.
void appendField(std::string& out, std::string_view field, char delimiter = ',');

}  // namespace kestrova::csv
