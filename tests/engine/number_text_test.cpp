/*
 * Checks which typed texts count as numbers and which double each one gives. The parameterised
 * cases run through one body that compares first whether a number came back, then its exact value
 * and sign. Their groups cover accepted shapes, full-width characters, refusals, digit runs too
 * long for a 64-bit integer, and separators other than the full stop. Two closing tests cover the
 * separator type itself: its default, and the texts it must not be built from.
 */
#include "kestrova/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "case_name.hpp"
#include "long_numbers.hpp"

namespace kestrova {
namespace {

using testing_support::CaseName;

using testing_support::hugeNumber;
using testing_support::tinyNumber;

// An expected value of nullopt means that the text must be refused. The text is a std::string
// because some cases hold a nul byte or are built at run time.
struct Text {
    const char* name;
    std::string text;
    std::optional<double> expected;
    const char* separator = ".";
};

// Failures show the name and not the text, which may be hundreds of characters long or invalid
// UTF-8.
std::ostream& operator<<(std::ostream& os, const Text& t) {
    return os << t.name;
}

class NumberText : public ::testing::TestWithParam<Text> {};

TEST_P(NumberText, reads_as_expected) {
    const Text& c = GetParam();
    const auto got = readNumberText(c.text, DecimalSeparator(c.separator));
    // ASSERT leaves the body on a mismatch, so below this line both optionals hold a value or
    // neither does. The message shows the number that came back when a refusal was expected.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << (got ? *got : 0.0);
    if (got) {
        EXPECT_EQ(*got, *c.expected);
        // 0.0 == -0.0 is true, so the comparison above cannot tell "-0" from "0"; the sign bit
        // can.
        EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected));
    }
}

// The cases reach each way through the reader. "1600" is short enough for the plain digit path,
// "9.5" takes the general one, and the 502 characters of the longest digit run exceed the 128
// inline bytes and need the heap buffer. tinyNumber(400) is 1e-401, below the smallest double, and
// must become a zero that keeps its sign, while tinyNumber(320) is 1e-321, which a subnormal can
// still hold.
INSTANTIATE_TEST_SUITE_P(
    Accepted, NumberText,
    ::testing::Values(Text{"digits", "1600", 1600.0}, Text{"fraction", "9.5", 9.5},
                      Text{"leading_separator", ".5", 0.5}, Text{"trailing_separator", "5.", 5.0},
                      Text{"plus_sign", "+3", 3.0}, Text{"minus_sign", "-3", -3.0}, Text{"negative_zero", "-0", -0.0},
                      Text{"blanks_around", " \t12 \t", 12.0}, Text{"ideographic_space_around", "\u300012\u3000", 12.0},
                      Text{"blank_before_sign", " -1", -1.0}, Text{"leading_zeros", "0007", 7.0},
                      Text{"nearest_double", "0.1", 0.1},
                      // Exactly halfway between two doubles ties to even; a last digit far out tips it up.
                      Text{"halfway_ties_to_even", "1.00000000000000011102230246251565404236316680908203125", 1.0},
                      Text{"just_over_halfway_rounds_up", "1.000000000000000111022302462515654042363166809082031251",
                           1.0000000000000002},
                      Text{"longer_than_any_buffer", std::string(500, '0') + "42", 42.0},
                      Text{"tiny_reads_as_zero", tinyNumber(400), 0.0},
                      Text{"tiny_negative_reads_as_negative_zero", tinyNumber(400, "-"), -0.0},
                      Text{"subnormal", tinyNumber(320), 1e-321}),
    CaseName{});

// A Japanese IME in full-width mode must give the same numbers.
INSTANTIATE_TEST_SUITE_P(FullWidth, NumberText,
                         ::testing::Values(Text{"digits", "０１２３４５６７８９", 123456789.0},
                                           Text{"mixed_widths", "1６0０", 1600.0},
                                           Text{"full_width_point", "９．５", 9.5},
                                           Text{"full_width_plus", "＋３", 3.0}, Text{"full_width_minus", "－３", -3.0},
                                           Text{"minus_sign_u2212", "−３", -3.0},
                                           Text{"full_width_comma_in_comma_locale", "８８，５", 88.5, ","},
                                           Text{"full_width_point_in_comma_locale", "８８．５", std::nullopt, ","},
                                           Text{"full_width_comma_in_dot_locale", "１，５", std::nullopt}),
                         CaseName{});

// Most of these fail on shape: blanks are skipped only at the ends, one sign and one separator are
// allowed, and anything left over refuses the whole text. So "1,600" is neither 1600 nor 1.6, and
// "1e3" and "inf" are stopped before the library's parser sees them. hugeNumber(309) has a good
// shape but is 1e309, beyond the largest double. The split literals keep the escapes apart: "\02"
// would be one octal character, and "\xFF1" one hex escape.
INSTANTIATE_TEST_SUITE_P(
    Refused, NumberText,
    ::testing::Values(
        Text{"empty", "", std::nullopt}, Text{"one_blank", " ", std::nullopt}, Text{"sign_alone", "-", std::nullopt},
        Text{"separator_alone", ".", std::nullopt}, Text{"blank_between_sign_and_digits", "- 1", std::nullopt},
        Text{"two_signs", "+-1", std::nullopt}, Text{"two_separators", "1.2.3", std::nullopt},
        Text{"blank_inside", "1 600", std::nullopt}, Text{"exponent", "1e3", std::nullopt},
        Text{"digit_grouping", "1,600", std::nullopt}, Text{"hex", "0x10", std::nullopt},
        Text{"infinity", "inf", std::nullopt}, Text{"nan", "nan", std::nullopt}, Text{"letters", "abc", std::nullopt},
        Text{"trailing_letter", "12m", std::nullopt}, Text{"kanji_numeral", "千六百", std::nullopt},
        Text{"nul_byte",
             std::string("1\0"
                         "2",
                         3),
             std::nullopt},
        Text{"too_large", hugeNumber(309), std::nullopt}, Text{"point_in_comma_locale", "1.5", std::nullopt, ","},
        Text{"truncated_full_width_digit", "1\xEF\xBC", std::nullopt},
        Text{"invalid_utf8",
             "\xFF"
             "1",
             std::nullopt}),
    CaseName{});

// Digit runs past what a 64-bit integer holds must keep their true value; a
// reader that wrapped would turn 2^64 into 0 and accept it as a time.
INSTANTIATE_TEST_SUITE_P(
    LongDigitRuns, NumberText,
    ::testing::Values(Text{"sixteen_digits_ties_to_even", "9007199254740993", 9007199254740992.0},
                      Text{"nineteen_digits", "9999999999999999999", 1e19},
                      Text{"two_to_the_64th", "18446744073709551616", 18446744073709551616.0},
                      Text{"just_past_two_to_the_64th", "18446744073709551650", 18446744073709551616.0},
                      Text{"twenty_nines", "99999999999999999999", 1e20},
                      Text{"twenty_three_digits", "12345678901234567890123", 1.2345678901234568e22},
                      Text{"long_run_with_fraction", "18446744073709551616.5", 18446744073709551616.0}),
    CaseName{});

// U+066B takes two bytes in UTF-8, so the reader has to step over the separator's whole length.
// The last case matches only if a full-width point given as separator is held as ".", because the
// text is folded to ASCII before the two are compared.
INSTANTIATE_TEST_SUITE_P(OtherSeparators, NumberText,
                         ::testing::Values(Text{"comma", "88,5", 88.5, ","},
                                           Text{"arabic_decimal_separator", "88\u066B5", 88.5, "\u066B"},
                                           Text{"full_width_point_separator_is_a_point", "88.5", 88.5, "．"}),
                         CaseName{});

TEST(DecimalSeparatorValue, is_a_full_stop_by_default) {
    EXPECT_EQ(DecimalSeparator().text(), ".");
}

// An empty separator would match at any position, and digits, signs and blanks already have a
// meaning in a number text. ".." is more than one character, and "\xE3\x80" and "\xFF" are not
// complete UTF-8. The last three are full-width forms that fold to a digit, a minus and a blank.
TEST(DecimalSeparatorValue, refuses_what_would_make_number_texts_ambiguous) {
    for (const char* bad : {"", "5", "-", "+", " ", "\t", "..", "\xE3\x80", "\xFF", "０", "－", "\u3000"}) {
        // The braces matter: DecimalSeparator(bad) as a statement would declare a new
        // default-built variable named bad, and nothing would throw.
        EXPECT_THROW(DecimalSeparator{bad}, std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace kestrova
