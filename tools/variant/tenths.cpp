#include "variant/tenths.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace kestrova::variant {

namespace {

// Far from a tie, the value itself and its fifteen digits round alike: with
// |value| < 1e6 the two differ by less than 1e-8, so a value more than 1e-6
// of a tenth from the tie needs no decimal digits made. The rest, the ties
// and near ties among them, take the digits.
std::optional<long long> roundedDirectly(double value) noexcept {
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e6) return std::nullopt;
    const double scaled = magnitude * 10.0;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-6) return std::nullopt;
    const auto tenths = static_cast<long long>(whole) + (fraction > 0.5 ? 1 : 0);
    return value < 0 ? -tenths : tenths;
}

}  // namespace

std::optional<long long> roundToTenths(double value) noexcept {
    if (!std::isfinite(value) || std::fabs(value) >= 1e14) return std::nullopt;
    if (const auto direct = roundedDirectly(value)) return direct;
    // d.dddddddddddddde±XX: fifteen significant digits and the exponent,
    // the same in every locale.
    std::array<char, 32> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    std::array<int, 15> digits{};
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] != '.') digits[count++] = text[at] - '0';
    }
    int exponent = 0;
    std::from_chars(text.data() + at + 1 + (text[at + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Digit i stands for 10^(exponent - i); the tenths digit is i = exponent + 1.
    const int tenthsDigit = exponent + 1;
    long long tenths = 0;
    for (int i = 0; i <= tenthsDigit && i < 15; ++i) tenths = tenths * 10 + digits[static_cast<std::size_t>(i)];
    for (int i = 15; i <= tenthsDigit; ++i) tenths *= 10;
    const int next = tenthsDigit + 1;
    if (next >= 0 && next < 15 && digits[static_cast<std::size_t>(next)] >= 5) ++tenths;
    return value < 0 ? -tenths : tenths;
}

void appendTenthsText(std::string& out, long long tenths) {
    // Made from the end, digit by digit, and appended in one piece: each
    // append pays for its checks.
    std::array<char, 24> text;
    char* at = text.data() + text.size();
    unsigned long long rest =
        tenths < 0 ? 0ull - static_cast<unsigned long long>(tenths) : static_cast<unsigned long long>(tenths);
    *--at = static_cast<char>('0' + rest % 10);
    *--at = '.';
    rest /= 10;
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (tenths < 0) *--at = '-';
    out.append(at, text.data() + text.size());
}

std::string tenthsText(long long tenths) {
    std::string text;
    appendTenthsText(text, tenths);
    return text;
}

}  // namespace kestrova::variant
