// Writing one CSV field the way RFC 4180 wants it, quoted only when needed.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::csv {

// True when the field holds a comma, a quote, a CR or an LF.
bool needsQuotes(std::string_view field) noexcept;

// Appends the field to out, in quotes with its quotes doubled where needed.
void appendField(std::string& out, std::string_view field);

}  // namespace kestrova::csv
