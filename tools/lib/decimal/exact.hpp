// A number held exactly: the sums, means, medians and differences of shown
// indices are worked on these, so that a value the reader can work out by
// hand (97.3 − (99.5 + 87) / 2 = 4.05) is the value that is rounded.
#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace kestrova::decimal {

__extension__ typedef __int128 Wide;

// A fraction, its denominator above 0, not always in lowest terms: terms
// are reduced where denominators meet, not on every sum. The values met here
// are indices and their means: denominators of a power of ten times a small
// count, far from the 38 digits a Wide holds.
class Exact {
public:
    constexpr Exact() noexcept = default;
    static Exact whole(long long n) noexcept { return Exact(n, 1); }
    static Exact tenths(long long n) noexcept { return Exact(n, 10); }
    // numerator / denominator, the denominator not 0.
    static Exact ratio(Wide numerator, Wide denominator) noexcept;

    Wide numerator() const noexcept { return numerator_; }
    Wide denominator() const noexcept { return denominator_; }

    friend Exact operator+(const Exact& a, const Exact& b) noexcept;
    friend Exact operator-(const Exact& a, const Exact& b) noexcept;
    friend Exact operator*(const Exact& a, const Exact& b) noexcept;
    Exact& operator+=(const Exact& b) noexcept { return *this = *this + b; }
    // The value over a count above 0: a mean.
    Exact dividedBy(Wide count) const noexcept;

    friend bool operator==(const Exact& a, const Exact& b) noexcept { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const Exact& a, const Exact& b) noexcept {
        return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
    }

private:
    // As given, the denominator above 0.
    constexpr Exact(Wide numerator, Wide denominator) noexcept : numerator_(numerator), denominator_(denominator) {}

    Wide numerator_ = 0;
    Wide denominator_ = 1;
};

// A plain decimal text: an optional minus, digits, and an optional point
// with any digits after it (97.3, -0.05, 88). Nothing for any other text, or one
// of more than 36 digits. Digits past the 18th decimal are dropped (toward
// zero); no index is shown with so many.
std::optional<Exact> readDecimal(std::string_view text) noexcept;

// The value as the window shows it: its 15-significant-digit display text,
// read exactly. A value shown in the E form below 1e-15 is 0; nothing for
// one too large for the fixed form, or not finite.
std::optional<Exact> shownValue(double value) noexcept;

}  // namespace kestrova::decimal
