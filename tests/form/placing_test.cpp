// The field ranked by a figure, and the marks beside the names.
#include "form/placing.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.hpp"

namespace {

using namespace kestrova::form;

// The three vectors run in parallel, one element per horse in the field's order. Ranks and marks
// must be as long as figures, since the test indexes them without checking.
struct PlacingCase {
    std::string name;
    std::vector<std::optional<double>> figures;
    std::vector<std::optional<unsigned>> ranks;
    std::vector<std::string_view> marks;
    friend void PrintTo(const PlacingCase& c, std::ostream* os) { *os << c.name; }
};

// Rank 1 earns ◎, and the other ranks within the top third earn ○. The third is rounded up: six
// horses give 2, seven give 3. In the case with four missing figures the field still counts six,
// so rank 2 is marked; counting only the two rated horses would give a third of 1 and leave it
// bare.
const PlacingCase kPlacings[] = {
    {"highest_first_in_the_fields_order", {90, 100, 95}, {3, 1, 2}, {"", "◎", ""}},
    {"ties_share_a_rank_and_the_next_counts_them", {100, 95, 100, 90}, {1, 3, 1, 4}, {"◎", "", "◎", ""}},
    {"a_top_third_of_six_is_two", {80, 81, 82, 83, 84, 85}, {6, 5, 4, 3, 2, 1}, {"", "", "", "", "○", "◎"}},
    {"a_top_third_is_rounded_up", {80, 81, 82, 83, 84, 85, 86}, {7, 6, 5, 4, 3, 2, 1}, {"", "", "", "", "○", "○", "◎"}},
    {"a_tie_on_the_third_edge_keeps_both_marks",
     {100, 90, 90, 80, 70, 60},
     {1, 2, 2, 4, 5, 6},
     {"◎", "○", "○", "", "", ""}},
    {"horses_without_a_figure_have_no_rank_but_count_in_the_field",
     {std::nullopt, 90, std::nullopt, 80, std::nullopt, std::nullopt},
     {std::nullopt, 1, std::nullopt, 2, std::nullopt, std::nullopt},
     {"", "◎", "", "○", "", ""}},
    {"a_field_with_no_figures", {std::nullopt, std::nullopt}, {std::nullopt, std::nullopt}, {"", ""}},
};

class Placings : public ::testing::TestWithParam<PlacingCase> {};

TEST_P(Placings, rank_and_mark_each_horse) {
    const PlacingCase& c = GetParam();
    const std::vector<Placing> got = placingsOf(c.figures);
    // Has to be an ASSERT: the loop runs to got.size(), and a result that is too long would read
    // past the expected vectors.
    ASSERT_EQ(got.size(), c.figures.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].rank, c.ranks[i]) << "horse " << i;
        EXPECT_EQ(got[i].mark, c.marks[i]) << "horse " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Form, Placings, ::testing::ValuesIn(kPlacings), kestrova::testing_support::CaseName{});

}  // namespace
