// The one rounding of the tools: an exact value, half away from zero, to a
// fixed number of decimals, once. Indices, means, trends, variants and
// adjusted indices are all written through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/decimal/exact.hpp"

namespace kestrova::decimal {

// The most decimals an index is written with (--decimals).
inline constexpr int kMostDecimals = 3;

// The value in whole units of 10^-decimals (0 to 18), rounded half away
// from zero: 4.05 at one decimal is 41, -3.45 is -35.
Wide roundedUnits(const Exact& value, int decimals) noexcept;

// The same as a count of tenths, or nothing when its magnitude reaches 1e14
// (no variant or index is near it).
std::optional<long long> roundToTenths(const Exact& value) noexcept;
// A double as it is shown (88.55 for 88.5499999999999972), rounded so.
std::optional<long long> roundToTenths(double value) noexcept;

// units / 10^decimals with every decimal written and never a negative zero:
// "-1.2", "0.0", "13.0", "47" at none.
void appendFixed(std::string& out, Wide units, int decimals);

// A count of tenths so: "-1.2".
std::string tenthsText(long long tenths);

// The value rounded and written so: 46.800 at three, 47 at none.
void appendRounded(std::string& out, const Exact& value, int decimals);

// An index's display text (46.8000000000001) rounded to decimals, into
// out. A text in the E form, or no plain decimal, is given back as it is.
std::string_view roundedIndex(std::string_view display, int decimals, std::string& out);

}  // namespace kestrova::decimal
