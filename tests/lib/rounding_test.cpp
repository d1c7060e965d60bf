// The index rounded for a spreadsheet column: the decimal digits of the
// window's text, half away from zero, every decimal written.
#include "lib/decimal/rounding.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "case_name.hpp"

namespace {

struct RoundCase {
    std::string_view display;
    int decimals;
    std::string_view expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.display << " to " << c.decimals;
}

const RoundCase kRounds[] = {
    {"46.8000000000001", 1, "46.8"},  // the case spreadsheets show
    {"46.8000000000001", 0, "47"},
    {"46.8000000000001", 3, "46.800"},
    {"88.5", 0, "89"},  // half away from zero
    {"-88.5", 0, "-89"},
    {"88.45", 1, "88.5"},
    {"88.44999", 1, "88.4"},
    {"85", 1, "85.0"},
    {"85", 0, "85"},
    {"99.95", 1, "100.0"},  // the carry runs into the whole part
    {"999.9996", 3, "1000.000"},
    {"-9.89999999999995", 1, "-9.9"},
    {"-9.89999999999995", 3, "-9.900"},
    {"-0.04", 1, "0.0"},  // no minus sign before a zero
    {"-0.04", 0, "0"},
    {"-0.4", 0, "0"},
    {"-0.5", 0, "-1"},
    {"690", 2, "690.00"},
    {"1.5E+15", 1, "1.5E+15"},  // no fixed form to round: as it is
    {"inf", 1, "inf"},
    {"nan", 2, "nan"},
};

class RoundedIndex : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundedIndex, rounds_the_display_text_half_away_from_zero) {
    std::string out;
    EXPECT_EQ(kestrova::decimal::roundedIndex(GetParam().display, GetParam().decimals, out), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, RoundedIndex, testing::ValuesIn(kRounds));

// Units on either side of the largest 64-bit magnitude, where the writing
// changes from 64-bit to 128-bit arithmetic.
struct FixedCase {
    const char* name;
    kestrova::decimal::Wide units;
    int decimals;
    std::string_view expected;
};

constexpr kestrova::decimal::Wide kLargest64 = 18446744073709551615u;

const FixedCase kFixed[] = {
    {"largest_in_64_bits", kLargest64, 1, "1844674407370955161.5"},
    {"first_beyond_64_bits", kLargest64 + 1, 1, "1844674407370955161.6"},
    {"negative_beyond_64_bits", -(kLargest64 + 1), 1, "-1844674407370955161.6"},
    {"negative_largest_in_64_bits", -kLargest64, 0, "-18446744073709551615"},
    {"far_beyond_64_bits", kLargest64 * 1000 + 7, 3, "18446744073709551615.007"},
};

class FixedText : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedText, writes_every_digit_of_a_wide_value) {
    std::string out = "x";
    kestrova::decimal::appendFixed(out, GetParam().units, GetParam().decimals);
    // Appended rather than "x" + string: GCC 12 for mingw warns falsely (-Wrestrict) on that.
    std::string expected = "x";
    expected += GetParam().expected;
    EXPECT_EQ(out, expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FixedText, testing::ValuesIn(kFixed), kestrova::testing_support::CaseName{});

}  // namespace
