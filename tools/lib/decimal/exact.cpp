#include "lib/decimal/exact.hpp"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "kestrova/display_text.hpp"

namespace kestrova::decimal {
namespace {

constexpr std::size_t kMostDigits = 36;
constexpr std::size_t kMostDecimals = 18;

Wide magnitude(Wide n) noexcept {
    return n < 0 ? -n : n;
}

// In 64 bits where both fit, as nearly all indices and their sums do: a
// division of 128 bits is a call to the runtime, several times slower.
Wide gcd(Wide a, Wide b) noexcept {
    a = magnitude(a);
    b = magnitude(b);
    constexpr Wide kNarrow = Wide{1} << 63;
    if (a < kNarrow && b < kNarrow)
        return static_cast<Wide>(std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)));
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

}  // namespace

Exact Exact::ratio(Wide numerator, Wide denominator) noexcept {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Wide common = gcd(numerator, denominator);
    return common > 1 ? Exact(numerator / common, denominator / common) : Exact(numerator, denominator);
}

// Over the least common denominator, reduced, so that the terms stay small;
// a sum over one denominator, the common case, needs neither.
Exact operator+(const Exact& a, const Exact& b) noexcept {
    if (a.denominator_ == b.denominator_) return Exact(a.numerator_ + b.numerator_, a.denominator_);
    const Wide common = gcd(a.denominator_, b.denominator_);
    const Wide aFactor = b.denominator_ / common;
    const Wide bFactor = a.denominator_ / common;
    return Exact::ratio(a.numerator_ * aFactor + b.numerator_ * bFactor, a.denominator_ * aFactor);
}

Exact operator-(const Exact& a, const Exact& b) noexcept {
    return a + Exact(-b.numerator_, b.denominator_);
}

Exact operator*(const Exact& a, const Exact& b) noexcept {
    const Wide ab = gcd(a.numerator_, b.denominator_);
    const Wide ba = gcd(b.numerator_, a.denominator_);
    return Exact::ratio((a.numerator_ / ab) * (b.numerator_ / ba), (a.denominator_ / ba) * (b.denominator_ / ab));
}

Exact Exact::dividedBy(Wide count) const noexcept {
    return Exact(numerator_, denominator_ * count);
}

std::optional<Exact> readDecimal(std::string_view text) noexcept {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    Wide units = 0;
    Wide scale = 1;
    std::size_t digits = 0;
    std::size_t decimals = 0;
    bool point = false;
    bool wholeDigits = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (!point) wholeDigits = true;
        if (++digits > kMostDigits) return std::nullopt;
        if (point && ++decimals > kMostDecimals) continue;
        units = units * 10 + (c - '0');
        if (point) scale *= 10;
    }
    if (!wholeDigits) return std::nullopt;
    return Exact::ratio(negative ? -units : units, scale);  // 4.50 and 4.5 alike
}

std::optional<Exact> shownValue(double value) noexcept {
    // Most indices lie within a few units of the last of their 15 digits of
    // a number of tenths, and are shown as those tenths: well inside half a
    // unit of it, the 15-digit text is that number, and need not be made
    // (the texts took an eighth of kestrova-form's time on bench/form).
    const double magnitude = std::fabs(value);
    if (magnitude >= 1.0 && magnitude < 1000.0) {
        const double tenths = std::round(value * 10.0);
        const double lastUnit = magnitude < 10.0 ? 1e-14 : magnitude < 100.0 ? 1e-13 : 1e-12;
        if (std::fabs(value - tenths / 10.0) < lastUnit / 4) return Exact::tenths(static_cast<long long>(tenths));
    }
    const DisplayText shown = displayTextOf(value);
    const std::string_view text = shown.view();
    if (const auto exact = readDecimal(text)) return exact;
    // The E form below 1e-15 has a negative exponent: no tenth of anything.
    if (text.find("E-") != std::string_view::npos) return Exact();
    return std::nullopt;
}

}  // namespace kestrova::decimal
