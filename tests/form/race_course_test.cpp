// The distance a run is filtered and shown by is the one the engine rated it
// on, whatever form the record writes it in: taken from the rating, which
// carries the race as the rater read it.
#include "form/race_course.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "case_name.hpp"
#include "lib/rating/rated_input.hpp"
#include "lib/table/input_bytes.hpp"

namespace kestrova::form {
namespace {

// Each case puts one spelling of a course into a one-record table, has the rating input read and
// rate it, and compares the surface and distance raceCourseOf takes from the rating with the
// expected ones. ratedCourse builds the table text and drives the input, and the parameterised
// test looks only at its result. A record the engine refuses gives no course, which fails the test
// before a value is compared.
struct CourseCase {
    const char* name;
    rate::CourseForm form;
    std::string_view first;
    std::string_view second;
    Surface surface;
    unsigned metres;
};

class RaceCourses : public ::testing::TestWithParam<CourseCase> {};

// The one record of a table of the case's columns, rated.
std::optional<RaceCourse> ratedCourse(const CourseCase& c) {
    const std::string course = c.form == rate::CourseForm::Course
                                   ? "コース\n" + std::string(c.first)
                                   : "芝・ダート,距離\n" + std::string(c.first) + "," + std::string(c.second);
    // Both forms above hold header and cells as two lines of one string, so the first newline
    // splits them: for 芝 and 1600 the header row ends in 芝・ダート,距離 and the record in 芝,1600. The
    // time cells stay at 1, 35 and 0 whatever the distance.
    const std::string text = "開催地,馬場状態,分,秒,1/100," + course.substr(0, course.find('\n')) +
                             "\n東京,良,1,35,0," + course.substr(course.find('\n') + 1) + "\n";
    rate::InputOptions options;
    table::MemoryBytes bytes(text);
    rate::RatedInput input(bytes, "in", options, [](std::string_view, std::string_view) {});
    for (rate::RatedLine line; input.next(line);) {
        // Lines that are no record and records with a refused rating are passed over; if nothing
        // else comes, the caller gets nullopt.
        if (line.kind == table::LineKind::Record && !line.rating.refusal()) return raceCourseOf(line.rating);
    }
    return std::nullopt;
}

TEST_P(RaceCourses, read_the_distance_the_engine_rates) {
    const CourseCase& c = GetParam();
    const std::optional<RaceCourse> course = ratedCourse(c);
    // An assertion that stops the test, since the lines below dereference the optional.
    ASSERT_TRUE(course.has_value());
    EXPECT_EQ(course->surface, c.surface);
    EXPECT_EQ(course->distance, c.metres);
}

constexpr auto kApart = rate::CourseForm::SurfaceAndDistance;
constexpr auto kCourse = rate::CourseForm::Course;

INSTANTIATE_TEST_SUITE_P(
    Fields, RaceCourses,
    ::testing::Values(CourseCase{"digits", kApart, "芝", "1600", Surface::Turf, 1600},
                      CourseCase{"full_width_digits", kApart, "ダート", "１２００", Surface::Dirt, 1200},
                      CourseCase{"plus_sign", kApart, "芝", "+1600", Surface::Turf, 1600},
                      CourseCase{"full_width_plus_sign", kApart, "芝", "＋１６００", Surface::Turf, 1600},
                      CourseCase{"fraction_dropped", kApart, "芝", "1600.9", Surface::Turf, 1600},
                      CourseCase{"metres", kApart, "芝", "1600m", Surface::Turf, 1600},
                      CourseCase{"full_width_metres", kApart, "芝", "１６００ｍ", Surface::Turf, 1600},
                      CourseCase{"blanks_around", kApart, "芝", "\u30001600 ", Surface::Turf, 1600},
                      CourseCase{"half_width_kana_surface", kApart, "ﾀﾞ", "1400", Surface::Dirt, 1400},
                      CourseCase{"beyond_a_hundred_kilometres", kApart, "芝", "1234567", Surface::Turf, 1234567},
                      CourseCase{"course_text", kCourse, "芝右 外1600m", {}, Surface::Turf, 1600},
                      CourseCase{"course_in_full_width", kCourse, "ダ１８００Ｍ", {}, Surface::Dirt, 1800}),
    testing_support::CaseName{});

}  // namespace
}  // namespace kestrova::form
