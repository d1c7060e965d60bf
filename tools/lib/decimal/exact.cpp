#include "lib/decimal/exact.hpp"

#include "kestrova/display_text.hpp"

namespace kestrova::decimal {
namespace {

constexpr std::size_t kMostDigits = 36;
constexpr std::size_t kMostDecimals = 18;

Wide magnitude(Wide n) noexcept {
    return n < 0 ? -n : n;
}

Wide gcd(Wide a, Wide b) noexcept {
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

}  // namespace

Exact::Exact(Wide numerator, Wide denominator) noexcept {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Wide common = gcd(numerator, denominator);
    numerator_ = common > 1 ? numerator / common : numerator;
    denominator_ = common > 1 ? denominator / common : denominator;
}

// Over the least common denominator, so that the terms stay small.
Exact operator+(const Exact& a, const Exact& b) noexcept {
    const Wide common = gcd(a.denominator_, b.denominator_);
    const Wide aFactor = b.denominator_ / common;
    const Wide bFactor = a.denominator_ / common;
    return Exact(a.numerator_ * aFactor + b.numerator_ * bFactor, a.denominator_ * aFactor);
}

Exact operator-(const Exact& a, const Exact& b) noexcept {
    return a + Exact(-b.numerator_, b.denominator_);
}

Exact operator*(const Exact& a, const Exact& b) noexcept {
    const Wide ab = gcd(a.numerator_, b.denominator_);
    const Wide ba = gcd(b.numerator_, a.denominator_);
    return Exact((a.numerator_ / ab) * (b.numerator_ / ba), (a.denominator_ / ba) * (b.denominator_ / ab));
}

Exact Exact::dividedBy(Wide count) const noexcept {
    return Exact(numerator_, denominator_ * count);
}

std::strong_ordering operator<=>(const Exact& a, const Exact& b) noexcept {
    const Exact d = a - b;
    return d.numerator_ <=> Wide{0};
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
    return Exact::ratio(negative ? -units : units, scale);
}

std::optional<Exact> shownValue(double value) noexcept {
    const DisplayText shown = displayTextOf(value);
    const std::string_view text = shown.view();
    if (const auto exact = readDecimal(text)) return exact;
    // The E form below 1e-15 has a negative exponent: no tenth of anything.
    if (text.find("E-") != std::string_view::npos) return Exact();
    return std::nullopt;
}

}  // namespace kestrova::decimal
