// Course and time texts as published, read to what the window would be
// given.
#include "lib/text/course_text.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using kestrova::names::SurfaceName;
using namespace kestrova::rate;

// Checks how published course and time texts are cut into the separate pieces of text a
// calculation takes. One table goes through readCourseText, which yields a surface and a distance,
// the other through readTimeText, which yields minutes, seconds and tenths or nothing. The pieces
// are compared as text, not as numbers, so range checks and full-width digits in a distance are
// left to a later step.
struct CourseCase {
    std::string_view text;
    SurfaceName surface;
    std::string_view distance;
};

// What stands between the surface and the number is skipped and a unit after it dropped: "芝右
// 外1600m" gives Turf and "1600". A surface alone still reads, with an empty distance.
const CourseCase kCourses[] = {
    {"芝1600", SurfaceName::Turf, "1600"},
    {"ダ1200", SurfaceName::Dirt, "1200"},
    {"ダート1800", SurfaceName::Dirt, "1800"},
    {"芝右1600m", SurfaceName::Turf, "1600"},
    {"芝右 外1600m", SurfaceName::Turf, "1600"},
    {"芝直線1000", SurfaceName::Turf, "1000"},
    {"ダ左\u30001400ｍ", SurfaceName::Dirt, "1400"},
    {"芝１６００", SurfaceName::Turf, "１６００"},  // the engine reads full-width digits
    {"障3000", SurfaceName::Jump, "3000"},
    {"芝", SurfaceName::Turf, ""},
    {"芝右ab", SurfaceName::Turf, "ab"},  // no number: the engine refuses it
    {"1600", SurfaceName::Unknown, ""},
    {"turf1600", SurfaceName::Unknown, ""},
    {"", SurfaceName::Unknown, ""},
};

class CourseTexts : public testing::TestWithParam<CourseCase> {};

TEST_P(CourseTexts, SurfaceAndDistance) {
    const CourseText c = readCourseText(GetParam().text);
    EXPECT_EQ(c.surface, GetParam().surface);
    // Without a surface the distance has no meaning, so the empty one in the Unknown rows is a
    // filler and is not compared.
    if (c.surface != SurfaceName::Unknown) {
        EXPECT_EQ(c.distance, GetParam().distance);
    }
}

INSTANTIATE_TEST_SUITE_P(Published, CourseTexts, testing::ValuesIn(kCourses));

struct TimeCase {
    std::string_view text;
    bool reads;
    std::string_view fun, byo, ss;
};

// Packed digits are read from the right: "1335" is tenth 5, seconds 33, minute 1, while "133" is
// 13.3 seconds with the minute filled in as "0". Two digits or five are refused. Empty text reads
// successfully as three empty parts.
const TimeCase kTimes[] = {
    {"1:33.5", true, "1", "33", "5"},
    {"58.9", true, "0", "58", "9"},
    {"9.0", true, "0", "9", "0"},
    {"1335", true, "1", "33", "5"},
    {"0589", true, "0", "58", "9"},
    {"１：３３．５", true, "1", "33", "5"},
    {"12:33.5", true, "12", "33", "5"},  // out of range, for the engine to say
    {"1:75.0", true, "1", "75", "0"},
    {"", true, "", "", ""},
    {"1:3.5", false, "", "", ""},
    {"1:33", false, "", "", ""},
    {"1:33.55", false, "", "", ""},
    {"133", true, "0", "13", "3"},
    {"13355", false, "", "", ""},
    {"1.33.5", true, "1", "33", "5"},
    {"1:33:5", false, "", "", ""},
    {"-1:33.5", false, "", "", ""},
    {"1'33\"5", false, "", "", ""},
    {"18446744073709551650", false, "", "", ""},
    {"1：33．5x", false, "", "", ""},
    // Packed without the minute: Excel drops the leading zero of 0598.
    {"598", true, "0", "59", "8"},
    {"５９８", true, "0", "59", "8"},
    {"0598", true, "0", "59", "8"},
    {"98", false, "", "", ""},
};

class TimeTexts : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeTexts, MinutesSecondsTenths) {
    // Declared outside the call so that it is still alive while the parts are compared.
    TimeBuffer buffer;
    const auto t = readTimeText(GetParam().text, buffer);
    // An ASSERT, so a row whose outcome differs ends here; rows that are rightly refused skip the
    // comparisons below.
    ASSERT_EQ(t.has_value(), GetParam().reads);
    if (t) {
        EXPECT_EQ(t->fun, GetParam().fun);
        EXPECT_EQ(t->byo, GetParam().byo);
        EXPECT_EQ(t->ss, GetParam().ss);
    }
}

INSTANTIATE_TEST_SUITE_P(Published, TimeTexts, testing::ValuesIn(kTimes));

}  // namespace
