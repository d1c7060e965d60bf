// An index read back from the text it is written as, for a caller that
// compares what is shown rather than the double behind it.
#pragma once

#include <optional>
#include <string_view>

namespace kestrova::decimal {

// The nearest double to a shown index (98.5, -3, 46.8000000000001), or
// nothing for a text that is not wholly a number.
std::optional<double> readIndexText(std::string_view text) noexcept;

}  // namespace kestrova::decimal
