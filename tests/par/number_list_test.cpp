/*
 * Checks the reading of number lists such as "1600,1000-1200/100": comma-separated items, each a
 * number or a range with a step, become one ascending list without repeats. Text outside that form
 * must throw ListError, and so must a list longer than kMostListValues. The accepted forms, the
 * refused ones and the length limit are tested in turn.
 */
#include "par/number_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrova::par {
namespace {

// A list text and the values it must give, in order.
struct GoodList {
    const char* name;
    std::string_view text;
    std::vector<double> expected;
};

class ReadsList : public ::testing::TestWithParam<GoodList> {};

// The vectors are compared with exact equality of doubles, so a value off by one rounding step
// fails, as does a wrong order or a repeat.
TEST_P(ReadsList, in_ascending_order_each_once) {
    EXPECT_EQ(readNumberList(GetParam().text), GetParam().expected);
}

// In "-20--10/5" the first minus is a sign, the second parts the ends and the third is a sign
// again, giving -20, -15, -10. A range stops at the last step within its end: 1000-1500/200 ends
// on 1400. Adding 0.1 repeatedly in doubles would give 0.30000000000000004 for the third step,
// which is not the 0.3 expected.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadsList,
    ::testing::Values(GoodList{"one_number", "1600", {1600}}, GoodList{"commas", "1200,1400,1600", {1200, 1400, 1600}},
                      GoodList{"range", "1000-2400/200", {1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400}},
                      GoodList{"range_not_landing_on_its_end", "1000-1500/200", {1000, 1200, 1400}},
                      GoodList{"range_of_one", "1600-1600/100", {1600}},
                      GoodList{"mixed_and_sorted", "1600,1000-1200/100,1150", {1000, 1100, 1150, 1200, 1600}},
                      GoodList{"repeats_dropped", "100,100,90-100/10", {90, 100}},
                      GoodList{"fractions", "98.5,99.25", {98.5, 99.25}},
                      // Exact decimal steps: ten steps of 0.1 end on 1, not short of it.
                      GoodList{"fraction_steps", "0-1/0.1", {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}},
                      GoodList{"negative", "-20", {-20}}, GoodList{"negative_range", "-20--10/5", {-20, -15, -10}},
                      GoodList{"range_through_zero", "-0.5-0.5/0.5", {-0.5, 0, 0.5}},
                      GoodList{"minus_zero_is_zero", "-0", {0}}, GoodList{"leading_zeros", "0080", {80}}),
    [](const ::testing::TestParamInfo<GoodList>& p) { return std::string(p.param.name); });

struct BadList {
    const char* name;
    std::string_view text;
};

class RefusesList : public ::testing::TestWithParam<BadList> {};

// Only the type of the exception is checked; the wording is left free.
TEST_P(RefusesList, with_a_reason) {
    EXPECT_THROW(readNumberList(GetParam().text), ListError);
}

// Several of these would pass a general number parser, such as nan, inf, 1e3 and .5, so the list
// needs a stricter grammar of its own. Blanks are not trimmed, and a range needs a step above zero
// and ends in ascending order.
INSTANTIATE_TEST_SUITE_P(
    Forms, RefusesList,
    ::testing::Values(BadList{"empty", ""}, BadList{"empty_item", "1600,"}, BadList{"leading_comma", ",1600"},
                      BadList{"letters", "abc"}, BadList{"not_a_number", "nan"}, BadList{"infinity", "inf"},
                      BadList{"exponent", "1e3"}, BadList{"plus_sign", "+100"}, BadList{"bare_point", "100."},
                      BadList{"no_leading_digit", ".5"}, BadList{"blank", "1600 "},
                      BadList{"range_without_step", "1000-2400"}, BadList{"zero_step", "1000-2400/0"},
                      BadList{"negative_step", "1000-2400/-100"}, BadList{"backwards", "2400-1000/100"},
                      BadList{"more_after_step", "1000-2400/100/2"}, BadList{"too_many_digits", "1234567890"},
                      BadList{"too_many_decimals", "1.1234567"}, BadList{"full_width_digits", "１６００"},
                      BadList{"too_many_values", "0-1000000/1"}),
    [](const ::testing::TestParamInfo<BadList>& p) { return std::string(p.param.name); });

// 1 to N in steps of 1 is exactly N values and is accepted; 0 to N is one more and is refused. The
// last case adds a single number to a full range, so the limit holds for the whole list and not
// for each item.
TEST(ListLength, holds_up_to_the_most_values) {
    EXPECT_EQ(readNumberList("1-" + std::to_string(kMostListValues) + "/1").size(), kMostListValues);
    EXPECT_THROW(readNumberList("0-" + std::to_string(kMostListValues) + "/1"), ListError);
    EXPECT_THROW(readNumberList("1-" + std::to_string(kMostListValues) + "/1,0"), ListError);
}

}  // namespace
}  // namespace kestrova::par
