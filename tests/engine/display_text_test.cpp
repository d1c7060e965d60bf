/*
 * Checks the text shown for a double: at most fifteen significant digits, no trailing zeros or
 * bare separator, an exponent for very large and very small values, and words for values that are
 * not finite. Named cases pin exact texts, one of them the longest form against the buffer's
 * capacity. A sweep over roughly a hundred thousand generated values then compares the rounding
 * with the C library's, by reading both texts back as doubles.
 */
#include "kestrova/display_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "case_name.hpp"

namespace kestrova {
namespace {

using testing_support::CaseName;

// The separator stands last and has a default, so a case that leaves it out is shown with a full
// stop.
struct Shown {
    const char* name;
    double value;
    const char* expected;
    const char* separator = ".";
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << s.name;
}

class DisplayForm : public ::testing::TestWithParam<Shown> {};

TEST_P(DisplayForm, shows_fifteen_significant_digits) {
    const Shown& c = GetParam();
    EXPECT_EQ(displayTextOf(c.value, DecimalSeparator(c.separator)).view(), c.expected);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Zeros in front of the first nonzero digit do not count towards the fifteen: 0.1000000000000512
// becomes 0.100000000000051, and 1.5e-15 is still written out in full.
INSTANTIATE_TEST_SUITE_P(
    Fixed, DisplayForm,
    ::testing::Values(Shown{"rounding_noise_dropped", 88.50000000000001, "88.5"}, Shown{"whole", 85.0, "85"},
                      Shown{"bare_separator_dropped", 111.00000000000001, "111"}, Shown{"trailing_zeros", 690.0, "690"},
                      Shown{"negative", -9.899999999999949, "-9.89999999999995"}, Shown{"zero", 0.0, "0"},
                      Shown{"negative_zero", -0.0, "0"}, Shown{"below_one", 0.1000000000000512, "0.100000000000051"},
                      Shown{"small_fraction", 0.00125, "0.00125"},
                      Shown{"smallest_fixed", 1.5e-15, "0.0000000000000015"},
                      Shown{"largest_fixed", 999999999999999.0, "999999999999999"},
                      Shown{"comma", 88.50000000000001, "88,5", ","},
                      Shown{"multi_byte_separator", -537.4, "-537\u066B4", "\u066B"},
                      Shown{"rounds_half_from_exact_binary", 0.30000000000000004, "0.3"},
                      Shown{"rounds_up_into_more_digits", 9.9999999999999995, "10"}),
    CaseName{});

// The form is chosen by the rounded value: 999999999999999.9 rounds to 1E+15 and takes an
// exponent, while 999999999999999 stays fixed. At the small end the change lies between 1.5e-15
// and 1.5e-16.
INSTANTIATE_TEST_SUITE_P(
    Exponent, DisplayForm,
    ::testing::Values(Shown{"at_1e15", 1.5e15, "1.5E+15"}, Shown{"rounds_up_to_1e15", 999999999999999.9, "1E+15"},
                      Shown{"negative_twenty", -1.2345678901234567e20, "-1.23456789012346E+20"},
                      Shown{"three_digit_exponent", -3.5990000000000004e306, "-3.599E+306"},
                      Shown{"largest_double", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
                      Shown{"tiny", 1.5e-16, "1.5E-16"},
                      Shown{"smallest_subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
                      Shown{"exponent_with_comma", 1.5e15, "1,5E+15", ","}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(NotFinite, DisplayForm,
                         ::testing::Values(Shown{"inf", kInf, "inf"}, Shown{"minus_inf", -kInf, "-inf"},
                                           Shown{"nan", std::numeric_limits<double>::quiet_NaN(), "nan"}),
                         CaseName{});

// The text takes 33 bytes: the sign, the 0, two bytes of UTF-8 for the separator, 14 zeros and 15
// digits.
TEST(DisplayTextBuffer, holds_the_longest_form_with_the_widest_separator) {
    const std::string longest = "-0\u066B00000000000000123456789012345";
    EXPECT_EQ(displayTextOf(-1.23456789012345e-15, DecimalSeparator("\u066B")).view(), longest);
    EXPECT_LE(longest.size(), DisplayText::kCapacity);
}

// The C library's printf rounds from the exact binary value; two texts of at
// most 15 significant digits read back to the same double only if they are
// the same number.
double roundedByPrintf(double v) {
    // One digit before the point and 14 after it make 15 significant digits. The longest result,
    // with sign and three-digit exponent, is 22 characters.
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", v);
    return std::strtod(text, nullptr);
}

double readBack(double v) {
    // strtod needs a terminated text, which a string_view does not promise, hence the copy.
    return std::strtod(std::string(displayTextOf(v).view()).c_str(), nullptr);
}

// Index-like values with rounding noise, values just beside a rounding tie
// of the 15th digit, and values of every magnitude.
std::vector<double> roundingProbes() {
    // The seed is constant and the draws use % instead of a library distribution, whose results
    // may differ between implementations, so a failure can be repeated.
    std::mt19937_64 random(20261220);
    std::vector<double> probes;
    for (int i = 0; i < 20000; ++i) {
        const double tenths = static_cast<double>(static_cast<int>(random() % 40000) - 20000) / 10.0;
        // The tenths run from -2000.0 to 1999.9. The second argument is one below, equal or one
        // above, so the value moves one double down, stays, or moves one up.
        probes.push_back(std::nextafter(tenths, tenths + static_cast<double>(random() % 3) - 1.0));
        const double exponent = static_cast<double>(random() % 16);
        // A fifteen-digit integer plus one half is scaled so that its first digit stands for
        // 10^exponent: 123456789012345.5 with exponent 2 gives about 123.4567890123455. Scaling
        // may itself round, so the neighbours on both sides are probed too.
        const double tie =
            (static_cast<double>(random() % 900000000000000 + 100000000000000) + 0.5) * std::pow(10.0, exponent - 14.0);
        probes.push_back(tie);
        probes.push_back(std::nextafter(tie, 0.0));
        probes.push_back(std::nextafter(tie, 1e300));
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        // Random bits can form a nan, which equals nothing, itself included, and would fail the
        // comparison.
        if (std::isfinite(any)) probes.push_back(any);
    }
    return probes;
}

TEST(DisplayTextRounding, agrees_with_exact_rounding_to_fifteen_digits) {
    for (const double v : roundingProbes()) {
        if (v == 0.0) continue;
        ASSERT_EQ(readBack(v), roundedByPrintf(v)) << std::hexfloat << v << " shown as " << displayTextOf(v).view();
    }
}

}  // namespace
}  // namespace kestrova
