#include "variant/tenths.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "kestrova/display_text.hpp"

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
    // The engine's own display text: fifteen significant digits in fixed
    // point, "." between whole and fraction, whatever the locale. Below 1e-15
    // it takes the E form, which is no tenth at all.
    const DisplayText shown = displayTextOf(std::fabs(value));
    const std::string_view text = shown.view();
    if (text.find('E') != std::string_view::npos) return 0;
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    long long tenths = 0;
    for (const char c : whole) tenths = tenths * 10 + (c - '0');
    tenths = tenths * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
    if (fraction.size() > 1 && fraction[1] >= '5') ++tenths;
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
