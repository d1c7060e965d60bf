#include "kestrova/display_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace kestrova {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kLargestFixedExponent = 14;    // 999999999999999 still shows in full
constexpr int kSmallestFixedExponent = -15;  // 0.00000000000000123456789012345

// A value rounded to 15 significant digits: the digits without trailing
// zeros, and the decimal exponent of the first one.
struct Rounded {
    bool negative = false;
    std::array<char, kSignificantDigits> digits{};
    int count = 0;
    int exponent = 0;
};

void dropTrailingZeros(Rounded& r) {
    while (r.count > 1 && r.digits[static_cast<std::size_t>(r.count - 1)] == '0') --r.count;
}

using ScientificText = std::array<char, 32>;  // "-d.dddddddddddddde+XXX"

#if defined(__cpp_lib_to_chars)
const char* writeScientific(ScientificText& out, double v) {
    return std::to_chars(out.data(), out.data() + out.size(), v, std::chars_format::scientific, kSignificantDigits - 1)
        .ptr;
}
#else
// Standard libraries without to_chars for double (libc++ before 14, as in
// WebAssembly builds): a C library's printf that rounds from the exact binary
// value writes the same digits.
const char* writeScientific(ScientificText& out, double v) {
    const int n = std::snprintf(out.data(), out.size(), "%.*e", kSignificantDigits - 1, v);
    return out.data() + n;
}
#endif

// Correct for every double: the digits are rounded from the exact binary value.
Rounded roundExactly(double v) {
    ScientificText sci{};
    const char* const end = writeScientific(sci, v);
    Rounded r;
    const char* p = sci.data();
    r.negative = (*p == '-');
    if (r.negative) ++p;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') r.digits[static_cast<std::size_t>(r.count++)] = *p;
    }
    std::from_chars(p + 1 + (p[1] == '+'), end, r.exponent);
    dropTrailingZeros(r);
    return r;
}

constexpr std::array<double, 15> kPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

// The common case, several times faster: for 1 <= |v| < 1e15, |v| * 10^k
// lands in [1e14, 1e15] with one rounding of at most 1/16, so its nearest
// whole number is the exact one unless the fraction lies near one half.
// False where that is not certain. Fills the caller's Rounded rather than
// returning an optional one: a copy read back whole right after its digits
// were stored one by one waits for every one of those stores.
bool roundQuickly(double v, Rounded& r) {
    const double m = std::fabs(v);
    if (!(m >= 1.0 && m < 1e15)) return false;
    int exponent = 0;
    while (exponent < kLargestFixedExponent && m >= kPowersOfTen[static_cast<std::size_t>(exponent + 1)]) ++exponent;
    const double scaled = m * kPowersOfTen[static_cast<std::size_t>(kLargestFixedExponent - exponent)];
    const auto whole = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (fraction > 0.4 && fraction < 0.6) return false;
    std::int64_t n = fraction >= 0.6 ? whole + 1 : whole;
    if (n == 1'000'000'000'000'000) {  // rounded up into the next power of ten
        n /= 10;
        ++exponent;
    }
    r.negative = v < 0;
    r.exponent = exponent;
    // n has exactly 15 digits here; to_chars writes them two at a time.
    const char* const end = std::to_chars(r.digits.data(), r.digits.data() + r.digits.size(), n).ptr;
    r.count = static_cast<int>(end - r.digits.data());
    dropTrailingZeros(r);
    return true;
}

Rounded roundToSignificant(double v) {
    Rounded r;
    if (!roundQuickly(v, r)) r = roundExactly(v);
    return r;
}

// Digits [from, to) of r, with zeros past its last significant digit.
void appendDigits(DisplayText& out, const Rounded& r, int from, int to) {
    const int stored = std::min(to, r.count);
    if (stored > from) out.append({r.digits.data() + from, static_cast<std::size_t>(stored - from)});
    for (int i = std::max(from, stored); i < to; ++i) out.append("0");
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
    const std::size_t n = std::min(s.size(), kCapacity - size_);
    for (std::size_t i = 0; i < n; ++i) chars_[size_ + i] = s[i];
    size_ += n;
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
