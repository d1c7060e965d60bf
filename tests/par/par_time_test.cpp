#include "par/par_time.hpp"

#include <gtest/gtest.h>

#include <string>

#include "par/par_table.hpp"
#include "par/selection.hpp"

namespace kestrova::par {
namespace {

// Every course of the standard-pace table, as a test parameter.
std::vector<Course> allCourses() {
    const Selection s = defaultSelection();
    std::vector<Course> courses;
    for (const Venue v : s.venues) {
        for (const Surface surface : s.surfaces) {
            for (const Going g : s.goings) courses.push_back({v, surface, g});
        }
    }
    return courses;
}

std::string courseName(const ::testing::TestParamInfo<Course>& info) {
    const Course& c = info.param;
    return "venue" + std::to_string(static_cast<int>(c.venue)) +
           (c.surface == Surface::Turf ? "_turf_going" : "_dirt_going") + std::to_string(static_cast<int>(c.going));
}

class EveryCourse : public ::testing::TestWithParam<Course> {};

// The search by halves is exact only if a slower time is never rated
// higher: checked here over every time the window accepts.
TEST_P(EveryCourse, a_slower_time_is_never_rated_higher) {
    std::vector<int> distances = defaultSelection().distances;
    // And beyond the table: either side of where the line's reading distance
    // changes, a jump race's length, the shortest and the longest accepted.
    distances.insert(distances.end(), {1, 800, 1999, 2999, 3001, 4250, 99999});
    for (const int d : distances) {
        const TimeRater rater(GetParam(), d);
        double previous = rater.shownIndex(0);
        for (int t = 1; t <= kSlowestTenths; ++t) {
            const double shown = rater.shownIndex(t);
            ASSERT_LE(shown, previous) << "distance " << d << ", tenths " << t;
            previous = shown;
        }
    }
}

// The definition itself, on every row of the default table: the par time
// reaches the index and one tenth slower does not.
TEST_P(EveryCourse, par_time_is_the_slowest_time_that_reaches_the_index) {
    Selection s = defaultSelection();
    s.venues = {GetParam().venue};
    s.surfaces = {GetParam().surface};
    s.goings = {GetParam().going};
    for (const ParRow& row : parTable(s)) {
        const TimeRater rater(row.course, row.distance);
        ASSERT_EQ(row.par.note, ParNote::None) << row.distance << " " << row.index;
        const int t = *row.par.tenths;
        EXPECT_GE(rater.shownIndex(t), row.index) << row.distance << " " << row.index;
        EXPECT_LT(rater.shownIndex(t + 1), row.index) << row.distance << " " << row.index;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryCourse, ::testing::ValuesIn(allCourses()), courseName);

struct Known {
    const char* name;
    Course course;
    int distance;
    double index;
    ParTime expected;
};

class KnownParTime : public ::testing::TestWithParam<Known> {};

TEST_P(KnownParTime, is_found) {
    const Known& k = GetParam();
    const ParTime got = findParTime(TimeRater(k.course, k.distance), k.index);
    EXPECT_EQ(got.tenths, k.expected.tenths);
    EXPECT_EQ(got.note, k.expected.note);
}

constexpr Course kKyotoTurfGood{Venue::Kyoto, Surface::Turf, Going::Good};

// 1:32.8 over 1600 m rates 98.5 though its pace before the floor is
// 5915.999999999999; 1:30.8 rates 111. 1:20.8 over 1400 m has the index
// 95.49999999999997, which the window shows as 95.5: what is shown is
// compared, so 1:20.8 reaches 95.5.
INSTANTIATE_TEST_SUITE_P(
    Rows, KnownParTime,
    ::testing::Values(
        Known{"floor_just_below_a_whole", kKyotoTurfGood, 1600, 98.5, {928, ParNote::None}},
        Known{"shown_as_a_whole_number", kKyotoTurfGood, 1600, 111, {908, ParNote::None}},
        Known{"shown_above_the_index_itself", kKyotoTurfGood, 1400, 95.5, {808, ParNote::None}},
        Known{"reference_at_2000", kKyotoTurfGood, 2000, 88.5, {1203, ParNote::None}},
        Known{"index_of_no_time_at_all", kKyotoTurfGood, 1600, 678.4, {0, ParNote::None}},
        Known{"above_what_no_time_at_all_gets", kKyotoTurfGood, 1600, 678.5, {std::nullopt, ParNote::Unreachable}},
        Known{"slowest_time_accepted", kKyotoTurfGood, 2000, -1109.5, {3599, ParNote::AtLimit}},
        Known{"just_above_the_slowest", kKyotoTurfGood, 2000, -1109.4, {3598, ParNote::None}},
        Known{"tokyo_dirt_heavy", {Venue::Tokyo, Surface::Dirt, Going::Heavy}, 1600, 93.1, {972, ParNote::None}}),
    [](const ::testing::TestParamInfo<Known>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kestrova::par
