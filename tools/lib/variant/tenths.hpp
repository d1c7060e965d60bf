// Variants and adjusted indices are kept as whole tenths of a point, so that
// what is written is exactly what is added and compared.
#pragma once

#include <optional>
#include <string>

namespace kestrova::variant {

// The value rounded half away from zero to one decimal, as a count of
// tenths. The rounding reads the value's 15-significant-digit decimal form,
// the window's display text of it, so a value shown as 88.55 goes to 88.6
// whatever binary noise lies beyond the fifteenth digit. Nothing for a
// value that is not finite or whose magnitude reaches 1e14.
std::optional<long long> roundToTenths(double value) noexcept;

// "-1.2", "0.0", "13.0": always one decimal, never a negative zero.
std::string tenthsText(long long tenths);
void appendTenthsText(std::string& out, long long tenths);

}  // namespace kestrova::variant
