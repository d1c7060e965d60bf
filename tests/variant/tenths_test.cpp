/*
 * Checks the arithmetic on tenths of a point: rounding a double to tenths, writing tenths as text,
 * and adjusting an index by the day's variant and the weight carried. Results are whole numbers of
 * tenths, so they can be compared exactly, without a tolerance. std::nullopt stands for a result
 * that cannot be given.
 */
#include "variant/tenths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "case_name.hpp"
#include "variant/adjusted.hpp"

namespace kestrova::variant {
namespace {

using kestrova::testing_support::CaseName;

struct Rounding {
    const char* name;
    double value;
    std::optional<long long> tenths;
};

class RoundingToTenths : public ::testing::TestWithParam<Rounding> {};

TEST_P(RoundingToTenths, goes_half_away_from_zero_on_the_shown_digits) {
    EXPECT_EQ(roundToTenths(GetParam().value), GetParam().tenths);
}

// 0.1 + 0.2 lies slightly above 0.3 in binary and still gives 3, while 0.0499999 stays below its
// tie and gives 0. NaN, infinity and 1e14 give no value instead of a wrong integer.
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

TEST_P(TenthsText, has_one_decimal_and_no_negative_zero) {
    EXPECT_EQ(tenthsText(GetParam().tenths), GetParam().text);
}

// For -5 the whole part is 0, which carries no sign, so the minus has to be written separately to
// get -0.5.
INSTANTIATE_TEST_SUITE_P(Values, TenthsText,
                         ::testing::Values(Text{"zero", 0, "0.0"}, Text{"fraction", 5, "0.5"},
                                           Text{"negative_fraction", -5, "-0.5"}, Text{"negative", -12, "-1.2"},
                                           Text{"whole", 130, "13.0"}),
                         CaseName{});

struct Adjustment {
    const char* name;
    double index;
    // In tenths, unlike index, which is in points: 15 takes off 1.5.
    long long variant;
    const char* weight;  // null: no weight rule
    std::optional<long long> adjusted;
};

class Adjusting : public ::testing::TestWithParam<Adjustment> {};

TEST_P(Adjusting, takes_off_the_variant_and_adds_the_weight_allowance) {
    const Adjustment& a = GetParam();
    double points = 0.0;
    if (a.weight) {
        // Half a point for each kilogram over the base, and less than nothing under it: 57 gives
        // 1.0, 54.5 gives -0.25.
        const std::optional<double> p = weightPoints(WeightRule{.base = 55.0, .perKg = 0.5}, a.weight);
        // An empty or unreadable weight gives no points, and the case ends here. It must not count
        // as zero, which would pass for a horse at the base weight.
        if (!p) {
            EXPECT_EQ(a.adjusted, std::nullopt);
            return;
        }
        points = *p;
    }
    EXPECT_EQ(adjustedTenths(a.index, a.variant, points), a.adjusted);
}

// At 54.5 kg the sum is 88.5 - 2.0 - 0.25 = 86.25, and the tie goes up to 863. Rounding comes
// once, after the sum: the allowance rounded first would be -0.3 and give 862.
INSTANTIATE_TEST_SUITE_P(Cards, Adjusting,
                         ::testing::Values(Adjustment{"fast_day_takes_points_off", 104.4, 15, nullptr, 1029},
                                           Adjustment{"slow_day_gives_points", 88.5, -20, nullptr, 905},
                                           // The window's own display text of this index is 46.8000000000001.
                                           Adjustment{"index_with_binary_tail", 46.80000000000007, 3, nullptr, 465},
                                           Adjustment{"two_kilos_over_the_base", 88.5, 20, "57", 875},
                                           Adjustment{"half_kilo_under_the_base", 88.5, 20, "54.5", 863},
                                           Adjustment{"full_width_weight", 88.5, 20, "５７", 875},
                                           Adjustment{"weight_at_the_base", 88.5, 20, "55", 865},
                                           Adjustment{"weight_no_number", 88.5, 20, "▲52", std::nullopt},
                                           Adjustment{"weight_empty", 88.5, 20, "", std::nullopt}),
                         CaseName{});

}  // namespace
}  // namespace kestrova::variant
