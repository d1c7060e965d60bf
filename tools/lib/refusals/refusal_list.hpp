// The refusals as --help lists them, made from the one table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova {

// How a program lays its list out.
struct RefusalListing {
    bool formRefusals = false;  // the form's own first, then every other
    bool japanese = false;      // the Japanese text in a column of its own
    std::size_t meaningColumn = 0;
    std::string_view malformedNote;  // after malformed-record's meaning
};

// A line a refusal, "  name  meaning", each meaning translated.
std::string refusalList(const RefusalListing& listing);

}  // namespace kestrova
