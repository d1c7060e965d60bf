// Which entries are refused, and for which fault when they have several.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "case_name.hpp"
#include "kestrova/speed_index.hpp"
#include "long_numbers.hpp"

namespace kestrova {
namespace {

using testing_support::CaseName;

using testing_support::hugeNumber;
using testing_support::tinyNumber;

// The entry's texts stand in the order venue, going, surface, distance, minutes, seconds, tenths.
// Each case runs through both calculations below, so an entry with several faults also fixes which
// one is reported, not just that it is refused.
struct Refusal {
    const char* name;
    RaceEntry entry;
    CalcFailure expected;
};

// gtest prints a parameter through this operator, which it finds by the struct's namespace;
// without it a message would show the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const Refusal& r) {
    return os << r.name;
}

class RefusedEntry : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedEntry, gives_the_failure_of_the_first_failed_test_and_no_index) {
    const Refusal& c = GetParam();
    const SpeedIndexResult r = calculateSpeedIndex(c.entry);
    // This has to end the test: the next message dereferences the failure, which is there to be
    // read only when the entry was refused.
    ASSERT_FALSE(r.hasIndex()) << r.displayText();
    EXPECT_EQ(r.failure(), c.expected) << calcFailureName(*r.failure());
    EXPECT_EQ(r.displayText(), "");
}

TEST_P(RefusedEntry, is_refused_for_the_same_failure_when_only_the_index_is_asked_for) {
    const Refusal& c = GetParam();
    // The message above could show the display text, but this calculation makes none, so here the
    // number itself is printed if an index turns up.
    const SpeedIndexResult r = calculateSpeedIndexValue(viewOf(c.entry));
    ASSERT_FALSE(r.hasIndex()) << r.sisuu();
    EXPECT_EQ(r.failure(), c.expected) << calcFailureName(*r.failure());
}

constexpr Surface T = Surface::Turf;
using F = CalcFailure;

// The three missing texts come first, then the time, then the value of the distance. Within the
// time each field is finished, text and range, before the next is read: minutes "6" with seconds
// "x" is out of range, while minutes "x" with seconds "60" is not a number. A reader that parsed
// all the texts first and tested the ranges afterwards would swap the first answer.
INSTANTIATE_TEST_SUITE_P(
    Order, RefusedEntry,
    ::testing::Values(
        Refusal{"venue_first_whatever_else", {"", "", T, "", "9", "x", ""}, F::VenueMissing},
        Refusal{"going_before_distance", {"京都", "", T, "", "", "", ""}, F::GoingMissing},
        Refusal{"distance_before_time", {"京都", "良", T, "", "9", "", ""}, F::DistanceMissing},
        Refusal{"distance_missing_before_bad_time_text", {"京都", "良", T, "", "x", "", ""}, F::DistanceMissing},
        Refusal{"time_before_distance_value", {"京都", "良", T, "0", "6", "", ""}, F::TimeOutOfRange},
        Refusal{"minutes_range_before_seconds_text", {"京都", "良", T, "1600", "6", "x", ""}, F::TimeOutOfRange},
        Refusal{"minutes_text_before_seconds_range", {"京都", "良", T, "1600", "x", "60", ""}, F::TimeNotNumber},
        Refusal{"seconds_range_before_tenths_text", {"京都", "良", T, "1600", "1", "60", "x"}, F::TimeOutOfRange},
        Refusal{"time_text_before_distance_text", {"京都", "良", T, "abc", "1", "3x", ""}, F::TimeNotNumber}),
    CaseName{});

// The limits are 5 minutes, 59 seconds and 9 tenths, themselves allowed. 59.5 seconds is refused
// although it is below 60, so the test must not become "less than 60". Full-width ６０ is read as a
// number and then fails on range. The twenty-digit tenths fit an unsigned 64-bit integer but not a
// signed one.
INSTANTIATE_TEST_SUITE_P(
    TimeBounds, RefusedEntry,
    ::testing::Values(
        Refusal{"six_minutes", {"京都", "良", T, "1600", "6", "0", "0"}, F::TimeOutOfRange},
        Refusal{"just_over_five_minutes", {"京都", "良", T, "1600", "5.0001", "0", "0"}, F::TimeOutOfRange},
        Refusal{"negative_minutes", {"京都", "良", T, "1600", "-1", "0", "0"}, F::TimeOutOfRange},
        Refusal{"sixty_seconds", {"京都", "良", T, "1600", "1", "60", "0"}, F::TimeOutOfRange},
        Refusal{"negative_seconds", {"京都", "良", T, "1600", "1", "-1", "0"}, F::TimeOutOfRange},
        Refusal{"just_over_59_seconds", {"京都", "良", T, "1600", "1", "59.5", "0"}, F::TimeOutOfRange},
        Refusal{"ten_tenths", {"京都", "良", T, "1600", "1", "30", "10"}, F::TimeOutOfRange},
        Refusal{"negative_tenths", {"京都", "良", T, "1600", "1", "30", "-0.1"}, F::TimeOutOfRange},
        Refusal{"full_width_sixty", {"京都", "良", T, "1600", "1", "６０", "0"}, F::TimeOutOfRange},
        // 2^64 and just past it: a reader that wrapped would see 0 and 34.
        Refusal{
            "minutes_two_to_the_64th", {"京都", "良", T, "1600", "18446744073709551616", "0", "0"}, F::TimeOutOfRange},
        Refusal{"seconds_past_two_to_the_64th",
                {"京都", "良", T, "1600", "1", "18446744073709551650", "0"},
                F::TimeOutOfRange},
        Refusal{
            "tenths_twenty_digits", {"京都", "良", T, "1600", "1", "30", "10000000000000000003"}, F::TimeOutOfRange}),
    CaseName{});

// An empty time field counts as zero, but a single blank is no number. The distance is refused for
// its value too: 0, -0 and full-width zero fail, although "-0" is accepted as minutes. The
// full-width zero case leaves the whole time empty, so nothing but the distance can be at fault.
INSTANTIATE_TEST_SUITE_P(
    TextsThatAreNoNumber, RefusedEntry,
    ::testing::Values(
        Refusal{"letters_in_minutes", {"京都", "良", T, "1600", "a", "", ""}, F::TimeNotNumber},
        Refusal{"one_blank_seconds", {"京都", "良", T, "1600", "1", " ", ""}, F::TimeNotNumber},
        Refusal{"exponent_tenths", {"京都", "良", T, "1600", "1", "30", "1e0"}, F::TimeNotNumber},
        Refusal{"comma_in_dot_locale", {"京都", "良", T, "1600", "1", "3,5", ""}, F::TimeNotNumber},
        Refusal{"distance_letters", {"京都", "良", T, "16OO", "1", "35", ""}, F::DistanceInvalid},
        Refusal{"distance_one_blank", {"京都", "良", T, " ", "1", "35", ""}, F::DistanceInvalid},
        Refusal{"distance_zero", {"京都", "良", T, "0", "1", "35", ""}, F::DistanceInvalid},
        Refusal{"distance_negative_zero", {"京都", "良", T, "-0", "1", "35", ""}, F::DistanceInvalid},
        Refusal{"distance_full_width_zero", {"京都", "良", T, "０.０", "", "", ""}, F::DistanceInvalid},
        Refusal{"distance_too_large", {"京都", "良", T, hugeNumber(400), "1", "35", ""}, F::DistanceInvalid},
        Refusal{"distance_infinity", {"京都", "良", T, "inf", "1", "35", ""}, F::DistanceInvalid},
        // The pace of a distance this small overflows, so no index can be shown.
        Refusal{"distance_so_small_the_pace_overflows",
                {"京都", "良", T, tinyNumber(320), "1", "35", ""},
                F::DistanceInvalid},
        Refusal{
            "distance_that_underflows_to_zero", {"京都", "良", T, tinyNumber(400), "1", "35", ""}, F::DistanceInvalid}),
    CaseName{});

struct Accepted {
    const char* name;
    RaceEntry entry;
};

std::ostream& operator<<(std::ostream& os, const Accepted& a) {
    return os << a.name;
}

class AcceptedEntry : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedEntry, gives_an_index) {
    const SpeedIndexResult r = calculateSpeedIndex(GetParam().entry);
    // The streamed part is evaluated only when the expectation fails, so the failure is not
    // dereferenced for an entry that was accepted.
    EXPECT_TRUE(r.hasIndex()) << calcFailureName(*r.failure());
    EXPECT_FALSE(r.displayText().empty());
}

// These sit on the allowed side of the limits: a total time of zero passes, and so does 5:59.9,
// which is 359.9 seconds. Only an empty going is missing; a blank one goes on to the calculation.
// The long run is 304 digits worth 1600, so neither a fixed buffer nor a limit on digits may
// decide what is a number.
INSTANTIATE_TEST_SUITE_P(
    InclusiveBounds, AcceptedEntry,
    ::testing::Values(Accepted{"all_lowest", {"京都", "良", T, "1600", "0", "0", "0"}},
                      Accepted{"all_highest", {"京都", "良", T, "1600", "5", "59", "9"}},
                      Accepted{"fraction_within_bounds", {"京都", "良", T, "1600", "1", "9.5", "0.5"}},
                      Accepted{"negative_zero_minutes", {"京都", "良", T, "1600", "-0", "35", ""}},
                      Accepted{"blank_going_is_not_missing", {"京都", " ", T, "1600", "1", "35", ""}},
                      Accepted{"long_digit_run", {"京都", "良", T, std::string(300, '0') + "1600", "1", "35", ""}}),
    CaseName{});

}  // namespace
}  // namespace kestrova
