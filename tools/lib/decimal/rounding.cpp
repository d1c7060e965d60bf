#include "lib/decimal/rounding.hpp"

#include <array>
#include <cstdint>

namespace kestrova::decimal {
namespace {

constexpr Wide powerOfTen(int n) noexcept {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

constexpr Wide kTenthsLimit = powerOfTen(15);  // 1e14 in tenths

}  // namespace

Wide roundedUnits(const Exact& value, int decimals) noexcept {
    const bool negative = value.numerator() < 0;
    const Wide scaled = (negative ? -value.numerator() : value.numerator()) * powerOfTen(decimals);
    const Wide d = value.denominator();
    // In 64 bits where both fit, as a figure's mean and trend do: a 128-bit
    // division is a call to the runtime.
    constexpr Wide kNarrow = Wide{1} << 62;
    Wide units;
    if (scaled < kNarrow && d < kNarrow) {
        const auto s = static_cast<std::uint64_t>(scaled), n = static_cast<std::uint64_t>(d);
        units = static_cast<Wide>(s / n + (2 * (s % n) >= n ? 1 : 0));
    } else {
        units = scaled / d;
        if (2 * (scaled % d) >= d) ++units;
    }
    return negative ? -units : units;
}

std::optional<long long> roundToTenths(const Exact& value) noexcept {
    const Wide tenths = roundedUnits(value, 1);
    if (tenths >= kTenthsLimit || tenths <= -kTenthsLimit) return std::nullopt;
    return static_cast<long long>(tenths);
}

std::optional<long long> roundToTenths(double value) noexcept {
    const std::optional<Exact> shown = shownValue(value);
    return shown ? roundToTenths(*shown) : std::nullopt;
}

void appendFixed(std::string& out, Wide units, int decimals) {
    // Made from the end, digit by digit, and appended in one piece. In 64
    // bits where the value fits, as every index and variant does: a 128-bit
    // division by ten is a call to the runtime (64 M instructions against
    // 28 M for --variant's two columns of 100 000 records).
    std::array<char, 64> text;
    char* at = text.data() + text.size();
    const bool negative = units < 0;
    const Wide magnitude = negative ? -units : units;
    const auto digits = [&](auto rest) {
        for (int i = 0; i < decimals; ++i, rest /= 10) *--at = static_cast<char>('0' + static_cast<int>(rest % 10));
        if (decimals > 0) *--at = '.';
        do {
            *--at = static_cast<char>('0' + static_cast<int>(rest % 10));
            rest /= 10;
        } while (rest != 0);
    };
    if (magnitude <= static_cast<Wide>(UINT64_MAX)) {
        digits(static_cast<std::uint64_t>(magnitude));
    } else {
        digits(magnitude);
    }
    if (negative) *--at = '-';
    out.append(at, text.data() + text.size());
}

std::string tenthsText(long long tenths) {
    std::string text;
    appendFixed(text, tenths, 1);
    return text;
}

void appendRounded(std::string& out, const Exact& value, int decimals) {
    appendFixed(out, roundedUnits(value, decimals), decimals);
}

std::string_view roundedIndex(std::string_view display, int decimals, std::string& out) {
    const std::optional<Exact> value = readDecimal(display);
    if (!value) return display;
    out.clear();
    appendRounded(out, *value, decimals);
    return out;
}

}  // namespace kestrova::decimal
