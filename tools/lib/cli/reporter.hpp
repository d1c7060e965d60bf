// Messages on standard error, one line each: "PROGRAM: WHERE: WHAT", or
// "PROGRAM: WHAT" without a place.
#pragma once

#include <string_view>

namespace kestrova::cli {

// The name every later message starts with; a literal, kept as it is.
void setProgramName(std::string_view name) noexcept;

void report(std::string_view where, std::string_view what);

// A usage error: the message and the hint at --help.
void reportUsage(std::string_view what);

}  // namespace kestrova::cli
