#include "kestrova/display_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kestrova {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kLargestFixedExponent = 14;    // 999999999999999 still shows in full
constexpr int kSmallestFixedExponent = -15;  // 0.00000000000000123456789012345

// A value rounded to 15 significant digits: the digits without trailing
// zeros, and the decimal exponent of the first one.
struct Rounded {
    bool negative;
    std::array<char, kSignificantDigits> digits;
    int count;
    int exponent;
};

Rounded roundToSignificant(double v) {
    // to_chars rounds correctly from the exact binary value: "-d.dddddddddddddde+XX".
    std::array<char, 32> sci{};
    const auto end =
        std::to_chars(sci.data(), sci.data() + sci.size(), v, std::chars_format::scientific, kSignificantDigits - 1)
            .ptr;
    Rounded r{};
    const char* p = sci.data();
    r.negative = (*p == '-');
    if (r.negative) ++p;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') r.digits[static_cast<std::size_t>(r.count++)] = *p;
    }
    std::from_chars(p + 1 + (p[1] == '+'), end, r.exponent);
    while (r.count > 1 && r.digits[static_cast<std::size_t>(r.count - 1)] == '0') --r.count;
    return r;
}

void appendDigits(DisplayText& out, const Rounded& r, int from, int to) {
    for (int i = from; i < to; ++i) {
        out.append(i < r.count ? std::string_view(&r.digits[static_cast<std::size_t>(i)], 1) : "0");
    }
}

void appendFixed(DisplayText& out, const Rounded& r, std::string_view sep) {
    if (r.exponent >= 0) {
        appendDigits(out, r, 0, r.exponent + 1);
        if (r.count > r.exponent + 1) {
            out.append(sep);
            appendDigits(out, r, r.exponent + 1, r.count);
        }
        return;
    }
    out.append("0");
    out.append(sep);
    for (int i = r.exponent; i < -1; ++i) out.append("0");
    appendDigits(out, r, 0, r.count);
}

void appendExponentForm(DisplayText& out, const Rounded& r, std::string_view sep) {
    appendDigits(out, r, 0, 1);
    if (r.count > 1) {
        out.append(sep);
        appendDigits(out, r, 1, r.count);
    }
    out.append(r.exponent < 0 ? "E-" : "E+");
    std::array<char, 8> exp{};
    const auto end = std::to_chars(exp.data(), exp.data() + exp.size(), std::abs(r.exponent)).ptr;
    if (end - exp.data() < 2) out.append("0");
    out.append({exp.data(), static_cast<std::size_t>(end - exp.data())});
}

}  // namespace

void DisplayText::append(std::string_view s) noexcept {
    for (const char c : s) {
        if (size_ < kCapacity) chars_[size_++] = c;
    }
}

DisplayText displayTextOf(double sisuu, DecimalSeparator separator) noexcept {
    DisplayText out;
    if (std::isnan(sisuu)) {
        out.append("nan");
        return out;
    }
    if (std::isinf(sisuu)) {
        out.append(sisuu < 0 ? "-inf" : "inf");
        return out;
    }
    if (sisuu == 0.0) {  // negative zero too
        out.append("0");
        return out;
    }
    const Rounded r = roundToSignificant(sisuu);
    if (r.negative) out.append("-");
    if (r.exponent > kLargestFixedExponent || r.exponent < kSmallestFixedExponent) {
        appendExponentForm(out, r, separator.text());
    } else {
        appendFixed(out, r, separator.text());
    }
    return out;
}

}  // namespace kestrova
