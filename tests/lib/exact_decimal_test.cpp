// The one rounding on exact values, and the adjusted index worked with it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "case_name.hpp"
#include "lib/decimal/median.hpp"
#include "lib/decimal/rounding.hpp"
#include "lib/variant/adjusted.hpp"

namespace kestrova::decimal {
namespace {

using kestrova::testing_support::CaseName;
using variant::adjustedTenths;
using variant::weightPoints;
using variant::WeightRule;

struct Rounding {
    const char* name;
    double value;
    std::optional<long long> tenths;
};

class RoundingToTenths : public ::testing::TestWithParam<Rounding> {};

TEST_P(RoundingToTenths, goes_half_away_from_zero_on_the_shown_digits) {
    EXPECT_EQ(roundToTenths(GetParam().value), GetParam().tenths);
}

// Rounding the stored binary value would give 1 for 0.15, which is held slightly below the tie;
// taken as shown it is 1.5 tenths and goes to 2. In the same way 0.1 + 0.2 loses its trailing
// noise and gives 3. A value that is too large, infinite or not a number has no result.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundingToTenths,
    ::testing::Values(Rounding{"whole", 2.0, 20}, Rounding{"tie_up", 1.25, 13},
                      Rounding{"tie_down_negative", -1.25, -13},
                      // 0.15 and 88.55 are stored a hair below the tie; shown, they are ties.
                      Rounding{"tie_stored_below", 0.15, 2}, Rounding{"shown_tie_stored_below", 88.55, 886},
                      Rounding{"sum_with_noise", 0.1 + 0.2, 3}, Rounding{"below_tie", 0.149, 1},
                      Rounding{"hundredths_tie", 0.05, 1}, Rounding{"hundredths_below_tie", 0.0499999, 0},
                      Rounding{"tiny", 1e-20, 0}, Rounding{"small_negative_to_zero", -0.04, 0},
                      Rounding{"large", 123456.78, 1234568}, Rounding{"too_large", 1e14, std::nullopt},
                      Rounding{"not_a_number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
                      Rounding{"infinite", -std::numeric_limits<double>::infinity(), std::nullopt}),
    CaseName{});

struct Text {
    const char* name;
    long long tenths;
    const char* text;
};

class TenthsText : public ::testing::TestWithParam<Text> {};

// The sign needs care of its own: -5 tenths has the whole part 0, which carries no minus, yet the
// text must be "-0.5". A count of 0 has no sign to show.
TEST_P(TenthsText, has_one_decimal_and_no_negative_zero) {
    EXPECT_EQ(tenthsText(GetParam().tenths), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, TenthsText,
                         ::testing::Values(Text{"zero", 0, "0.0"}, Text{"fraction", 5, "0.5"},
                                           Text{"negative_fraction", -5, "-0.5"}, Text{"negative", -12, "-1.2"},
                                           Text{"whole", 130, "13.0"}),
                         CaseName{});

struct Adjustment {
    const char* name;
    double index;
    // In tenths of a point, unlike the index: 15 takes off 1.5 and -20 adds 2.0.
    long long variant;
    const char* weight;  // null: no weight rule
    std::optional<long long> adjusted;
};

class Adjusting : public ::testing::TestWithParam<Adjustment> {};

TEST_P(Adjusting, takes_off_the_variant_and_adds_the_weight_allowance) {
    const Adjustment& a = GetParam();
    // A default Exact is zero, so a row without a weight rule gets no allowance.
    Exact points;
    if (a.weight) {
        const std::optional<Exact> p = weightPoints(WeightRule{.base = 55.0, .perKg = 0.5}, a.weight);
        // A weight that cannot be read means there is no adjusted index, not an allowance of zero.
        // The row must then expect nullopt, and there are no points to go on with.
        if (!p) {
            EXPECT_EQ(a.adjusted, std::nullopt);
            return;
        }
        points = *p;
    }
    EXPECT_EQ(adjustedTenths(a.index, a.variant, points), a.adjusted);
}

// The allowance is half a point for each kilo above 55, negative below it. For "54.5" that is
// -0.25, so 88.5 - 2.0 - 0.25 = 86.25, a tie that goes up to 863 tenths. For "57" it is 1.0,
// giving 87.5.
INSTANTIATE_TEST_SUITE_P(Cards, Adjusting,
                         ::testing::Values(Adjustment{"fast_day_takes_points_off", 104.4, 15, nullptr, 1029},
                                           Adjustment{"slow_day_gives_points", 88.5, -20, nullptr, 905},
                                           // The window's own display text of this index is 46.8000000000001.
                                           Adjustment{"index_with_binary_tail", 46.80000000000007, 3, nullptr, 465},
                                           Adjustment{"two_kilos_over_the_base", 88.5, 20, "57", 875},
                                           Adjustment{"half_kilo_under_the_base", 88.5, 20, "54.5", 863},
                                           Adjustment{"full_width_weight", 88.5, 20, "５７", 875},
                                           Adjustment{"weight_at_the_base", 88.5, 20, "55", 865},
                                           // 88.5 - 2.0 + (57.3 - 55) x 0.5 = 87.65, a tie
                                           Adjustment{"tie_with_a_weight", 88.5, 20, "57.3", 877},
                                           Adjustment{"weight_no_number", 88.5, 20, "▲52", std::nullopt},
                                           Adjustment{"weight_empty", 88.5, 20, "", std::nullopt}),
                         CaseName{});

// For literals in the tables that readDecimal accepts: the result is dereferenced without a check,
// so the text must be a plain decimal number.
Exact exact(std::string_view text) {
    return *readDecimal(text);
}

// Sums, means, medians and differences of shown values, each rounded once:
// worked in doubles, every one of these lies a hair off its tie.
struct Working {
    const char* name;
    Exact value;
    long long tenths;
};

class ExactWorking : public ::testing::TestWithParam<Working> {};

TEST_P(ExactWorking, rounds_the_exact_result_once) {
    EXPECT_EQ(roundToTenths(GetParam().value), GetParam().tenths);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ExactWorking,
    ::testing::Values(Working{"trend_of_a_mean_of_two", exact("97.3") - (exact("99.5") + exact("87")).dividedBy(2), 41},
                      Working{"negative_trend", exact("92.2") - (exact("99.5") + exact("87")).dividedBy(2), -11},
                      Working{"median_of_an_even_count",
                              median({exact("2.7"), exact("2.8"), exact("2.7"), exact("2.8")}), 28},
                      Working{"median_of_an_odd_count", median({exact("-3.4"), exact("-3.5"), exact("-3.45")}), -35},
                      Working{"a_third_is_no_tie", (exact("88.4") + exact("88.5") + exact("88.5")).dividedBy(3), 885},
                      Working{"one_third_below_a_tie", (exact("0.1") + exact("0.05") + exact("0.2")).dividedBy(3), 1},
                      Working{"product_of_weight_and_points", (exact("57.3") - exact("55")) * exact("0.5"), 12},
                      Working{"whole_and_tenths", Exact::whole(100) - Exact::tenths(27), 973}),
    CaseName{});

struct Read {
    const char* name;
    const char* text;
    std::optional<Exact> value;
};

class DecimalTexts : public ::testing::TestWithParam<Read> {};

TEST_P(DecimalTexts, read_exactly_or_not_at_all) {
    EXPECT_EQ(readDecimal(GetParam().text), GetParam().value);
}

// The accepted form is an optional minus, digits, and optionally a point with more digits.
// Trailing zeros make no difference, so "4.50" equals 45 tenths. Exponents, a plus sign and a
// decimal comma are refused whole; the digits before them are not taken as a partial result.
INSTANTIATE_TEST_SUITE_P(Texts, DecimalTexts,
                         ::testing::Values(Read{"whole", "88", Exact::whole(88)},
                                           Read{"tenths", "-4.5", Exact::tenths(-45)},
                                           Read{"trailing_zeros_are_the_same_value", "4.50", Exact::tenths(45)},
                                           Read{"binary_tail_as_shown", "46.8000000000001",
                                                Exact::whole(468000000000001).dividedBy(10000000000000)},
                                           Read{"no_digits_before_the_point", ".5", std::nullopt},
                                           Read{"empty", "", std::nullopt}, Read{"minus_alone", "-", std::nullopt},
                                           Read{"e_form", "1.5E+15", std::nullopt},
                                           Read{"plus_sign", "+5", std::nullopt}, Read{"comma", "88,5", std::nullopt},
                                           Read{"two_points", "1.2.3", std::nullopt}),
                         CaseName{});

struct Shown {
    const char* name;
    double value;
    std::optional<Exact> exact;
};

class ShownValues : public ::testing::TestWithParam<Shown> {};

TEST_P(ShownValues, are_the_fifteen_digit_texts_read_exactly) {
    EXPECT_EQ(shownValue(GetParam().value), GetParam().exact);
}

// Fifteen significant digits decide what survives: 46.80000000000007 has sixteen and becomes
// 46.8000000000001, while 97.29999999999995 becomes plain 97.3. A tiny 1e-20 is exactly zero, but
// 1e15 is refused.
INSTANTIATE_TEST_SUITE_P(
    Values, ShownValues,
    ::testing::Values(Shown{"a_hair_below_tenths", 97.29999999999995, Exact::tenths(973)},
                      Shown{"a_hair_above_tenths", 92.20000000000005, Exact::tenths(922)},
                      Shown{"a_tail_the_text_shows", 46.80000000000007,
                            Exact::whole(468000000000001).dividedBy(10000000000000)},
                      Shown{"hundredths", 88.55, Exact::whole(8855).dividedBy(100)},
                      Shown{"below_one", 0.15, Exact::whole(15).dividedBy(100)},
                      Shown{"negative", -3.45, Exact::whole(-345).dividedBy(100)}, Shown{"tiny", 1e-20, Exact()},
                      Shown{"too_large_for_the_fixed_form", 1e15, std::nullopt},
                      Shown{"not_a_number", std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    CaseName{});

// Equal values may be built from different terms, five tenths and one half, and must still compare
// equal. The last line needs a true third: it exceeds 0.333333333333333 by less than 1e-15, a
// difference that rounding to fifteen digits would lose.
TEST(ExactOrder, compares_values_not_their_terms) {
    EXPECT_LT(exact("-3.45"), exact("-3.4"));
    EXPECT_EQ(exact("0.5"), Exact::whole(1).dividedBy(2));
    EXPECT_GT(Exact::whole(1).dividedBy(3), exact("0.333333333333333"));
}

}  // namespace
}  // namespace kestrova::decimal
