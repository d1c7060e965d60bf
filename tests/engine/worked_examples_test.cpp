// Whole calculations, checked against results worked out by hand, step by
// step, in double arithmetic.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_name.hpp"
#include "kestrova/speed_index.hpp"

namespace kestrova {
namespace {

using testing_support::CaseName;

// The expected index is not stored as a number: it is derived from the floored pace, while the
// display text is given separately. A fault in the calculation and one in the formatting thus fail
// on different lines.
struct Worked {
    const char* name;
    RaceEntry entry;
    double hosei;  // the pace on the reference scale, floored
    const char* display;
};

// Lets gtest name the case in a message in place of printing the struct's bytes.
std::ostream& operator<<(std::ostream& os, const Worked& w) {
    return os << w.name;
}

// The index as the last four steps make it from the floored pace; comparing
// against it checks the whole pace calculation to the last bit.
double indexFromHosei(double hosei) {
    // One operation to a line, in this order, because each rounds: folding them into one formula
    // could change the last bit, and the tests compare exactly. For 5915 the steps give 59.15,
    // -0.15, -1.5 and 98.5.
    const double hundredths = hosei / 100.0;
    // The subtraction lays bare the rounding in the hundredths. From 6999 it leaves slightly less
    // than 10.99 in size, which is why that case displays -9.89999999999995 and not -9.9.
    const double faster = 59.0 - hundredths;
    const double points = faster * 10.0;
    return points + 100.0;
}

constexpr Surface T = Surface::Turf;
constexpr Surface D = Surface::Dirt;

// Serves the three groups of cases below. In the distance bands the line jumps at 3000 m: for
// Tokyo good turf in 3:05.0 it is 60.825 at 2999 m and 61.985 at 3000 m, so one metre more lifts
// the index from 79 to 90.8.
class WorkedExample : public ::testing::TestWithParam<Worked> {};

TEST_P(WorkedExample, gives_the_index_and_display_text_worked_by_hand) {
    const Worked& w = GetParam();
    const SpeedIndexResult r = calculateSpeedIndex(w.entry);
    ASSERT_TRUE(r.hasIndex()) << calcFailureName(*r.failure());
    // Exact on purpose; a tolerance would let a different order of operations pass. Expected paces
    // written as integers must be exactly representable as double, or the braces reject them as
    // narrowing; 60000000000000576 is, being a multiple of 8.
    EXPECT_EQ(r.sisuu(), indexFromHosei(w.hosei));
    EXPECT_EQ(r.displayText(), w.display);
}

// The index must be the same to the last bit on both paths, and the display text must stay empty
// where none was asked for.
TEST_P(WorkedExample, gives_the_same_index_without_its_display_text) {
    const Worked& w = GetParam();
    const SpeedIndexResult r = calculateSpeedIndexValue(viewOf(w.entry));
    ASSERT_TRUE(r.hasIndex()) << calcFailureName(*r.failure());
    EXPECT_EQ(r.sisuu(), indexFromHosei(w.hosei));
    EXPECT_EQ(r.displayText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WorkedExample,
    ::testing::Values(
        Worked{"kyoto_2000_exact", {"京都", "良", T, "2000", "2", "0", "3"}, 6015, "88.5"},
        Worked{"tokyo_heavy_dirt", {"東京", "重", D, "1600", "1", "37", "2"}, 5969, "93.1"},
        Worked{"tokyo_2400_read_at_2000", {"東京", "良", T, "2400", "2", "24", "5"}, 5963, "93.7"},
        Worked{"kyoto_3200_read_at_2400", {"京都", "良", T, "3200", "3", "18", "0"}, 6071, "82.9"},
        Worked{"kyoto_2999_read_at_2000", {"京都", "良", T, "2999", "3", "5", "0"}, 6168, "73.2"},
        Worked{"kyoto_3000_read_at_2400", {"京都", "良", T, "3000", "3", "5", "0"}, 6050, "85"},
        Worked{"niigata_whole_number_b", {"新潟", "稍重", T, "1800", "1", "48", "0"}, 5976, "92.4"},
        Worked{"nakayama_dirt_steepest_line", {"中山", "良", D, "1200", "1", "11", "5"}, 5951, "94.9"},
        Worked{"empty_tenths_count_zero", {"阪神", "良", T, "1600", "1", "34", ""}, 5938, "96.2"},
        // Dividing before multiplying by 1000 leaves the pace just under 58;
        // the floor then keeps 5915 where exact decimals would give 5916.
        Worked{"pace_just_under_58_floors_down", {"京都", "良", T, "1600", "1", "32", "8"}, 5915, "98.5"},
        Worked{"pace_just_under_56_75_floors_down", {"京都", "良", T, "1600", "1", "30", "8"}, 5790, "111"},
        Worked{"all_time_fields_empty", {"京都", "良", T, "1600", "", "", ""}, 116, "678.4"},
        Worked{"unknown_venue_uses_zero_line", {"門別", "良", D, "1600", "1", "40", "0"}, 12274, "-537.4"},
        Worked{"unknown_venue_same_on_turf_any_going", {"門別", "不明", T, "1600", "1", "40", "0"}, 12274, "-537.4"},
        Worked{"unknown_going_uses_reference_line", {"東京", "やや重", D, "1600", "1", "35", "0"}, 6053, "84.7"},
        Worked{"unknown_going_same_on_turf", {"東京", "やや重", T, "1600", "1", "35", "0"}, 6053, "84.7"},
        Worked{"rounding_shows_near_zero", {"京都", "良", T, "1000", "1", "7", "1"}, 6999, "-9.89999999999995"},
        Worked{"slowest_accepted_time", {"京都", "良", T, "2000", "5", "59", "9"}, 17995, "-1109.5"},
        Worked{"zero_time_fields", {"京都", "良", T, "2000", "0", "0", "0"}, 0, "690"},
        Worked{"blank_venue_is_unknown_not_missing", {" ", "良", D, "1600", "1", "40", "0"}, 12274, "-537.4"}),
    CaseName{});

// The line is read at the entered distance below 2000 m, at 2000 m up to
// 2999 m and at 2400 m from 3000 m; the pace always uses the entered one.
INSTANTIATE_TEST_SUITE_P(
    DistanceBands, WorkedExample,
    ::testing::Values(Worked{"kyoto_1999", {"京都", "良", T, "1999", "2", "0", "0"}, 6003, "89.7"},
                      Worked{"kyoto_2000", {"京都", "良", T, "2000", "2", "0", "0"}, 6000, "90"},
                      Worked{"kyoto_2999", {"京都", "良", T, "2999", "2", "0", "0"}, 4001, "289.9"},
                      Worked{"kyoto_3000", {"京都", "良", T, "3000", "2", "0", "0"}, 3883, "301.7"},
                      Worked{"tokyo_1999", {"東京", "良", T, "1999", "2", "0", "0"}, 5945, "95.5"},
                      Worked{"tokyo_2000", {"東京", "良", T, "2000", "2", "0", "0"}, 5942, "95.8"},
                      Worked{"tokyo_2999", {"東京", "良", T, "2999", "3", "5", "0"}, 6110, "79"},
                      Worked{"tokyo_3000", {"東京", "良", T, "3000", "3", "5", "0"}, 5992, "90.8"},
                      Worked{"nakayama_dirt_1999", {"中山", "良", D, "1999", "2", "5", "0"}, 5775, "112.5"},
                      Worked{"nakayama_dirt_2000", {"中山", "良", D, "2000", "2", "5", "0"}, 5771, "112.9"},
                      Worked{"nakayama_dirt_2999", {"中山", "良", D, "2999", "3", "10", "0"}, 5856, "104.4"},
                      Worked{"nakayama_dirt_3000", {"中山", "良", D, "3000", "3", "10", "0"}, 5618, "128.2"}),
    CaseName{});

// Texts that are numbers in another form, and distances the design does not
// refuse, are rated like any other.
INSTANTIATE_TEST_SUITE_P(
    OtherNumberForms, WorkedExample,
    ::testing::Values(Worked{"full_width_digits", {"京都", "良", T, "１６００", "１", "３２", "８"}, 5915, "98.5"},
                      Worked{
                          "blanks_and_plus_sign", {"京都", "良", T, " 1600\t", "+1", "32 ", "\u30008"}, 5915, "98.5"},
                      Worked{"fractional_seconds", {"京都", "良", T, "2000", "2", "0.3", ""}, 6015, "88.5"},
                      Worked{"negative_distance_is_rated", {"京都", "良", T, "-1600", "1", "32", "8"}, -4756, "1165.6"},
                      Worked{"fractional_distance", {"京都", "良", T, "1600.5", "1", "32", "8"}, 5914, "98.6"},
                      Worked{"tiny_distance_shows_in_e_form",
                             {"京都", "良", T, "0.0000000001", "1", "0", "0"},
                             60000000000000576,
                             "-5.99999999999937E+15"}),
    CaseName{});

// The separator governs reading as well as writing: "0,3" seconds make the same 120.3 s as 0
// seconds and 3 tenths. Without the argument a point is expected, so the same entry is refused.
TEST(DisplayTextOfResult, uses_the_callers_decimal_separator) {
    const RaceEntry e{"京都", "良", Surface::Turf, "2000", "2", "0", "3"};
    EXPECT_EQ(calculateSpeedIndex(e, DecimalSeparator(",")).displayText(), "88,5");
    const RaceEntry comma{"京都", "良", Surface::Turf, "2000", "2", "0,3", ""};
    EXPECT_EQ(calculateSpeedIndex(comma, DecimalSeparator(",")).displayText(), "88,5");
    EXPECT_EQ(calculateSpeedIndex(comma).failure(), CalcFailure::TimeNotNumber);
}

// The entry is the one whose pace falls just under 58, where the slightest change in rounding
// would turn 5915 into 5916 and the index from 98.5 into 98.4. Any state carried from one call to
// the next would be likeliest to show here.
TEST(Calculation, gives_the_same_result_every_time) {
    const RaceEntry e{"京都", "良", Surface::Turf, "1600", "1", "32", "8"};
    const SpeedIndexResult first = calculateSpeedIndex(e);
    for (int i = 0; i < 3; ++i) {
        const SpeedIndexResult again = calculateSpeedIndex(e);
        EXPECT_EQ(again.sisuu(), first.sisuu());
        EXPECT_EQ(again.displayText(), first.displayText());
    }
}

}  // namespace
}  // namespace kestrova
