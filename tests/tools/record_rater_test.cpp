// Course and time texts as published, read to what the window would be
// given; and the rater's index the same to the last digit whichever form
// the columns take.
#include "lib/rating/record_rater.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kestrova/race_keys.hpp"
#include "lib/rating/course_text.hpp"

namespace {

using kestrova::names::SurfaceName;
using namespace kestrova::rate;

struct CourseCase {
    std::string_view text;
    SurfaceName surface;
    std::string_view distance;
};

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
    TimeBuffer buffer;
    const auto t = readTimeText(GetParam().text, buffer);
    ASSERT_EQ(t.has_value(), GetParam().reads);
    if (t) {
        EXPECT_EQ(t->fun, GetParam().fun);
        EXPECT_EQ(t->byo, GetParam().byo);
        EXPECT_EQ(t->ss, GetParam().ss);
    }
}

INSTANTIATE_TEST_SUITE_P(Published, TimeTexts, testing::ValuesIn(kTimes));

ColumnPositions positionsOf(std::vector<std::string_view> header) {
    const HeaderCheck check = locateColumns(header, header);
    EXPECT_TRUE(check.problems.empty() && check.isHeader());
    return check.positions;
}

std::string said(const Rating& r) {
    return r.refusal() ? "refused " + std::string(kestrova::refusalName(*r.refusal())) : std::string(r.index());
}

// Every venue, going and surface over distances and times across the table:
// the published forms must give the very text the window's seven give.
TEST(RecordRater, PublishedFormsRateExactlyAsTheWindowsTexts) {
    RecordRater window(positionsOf({"venue", "going", "surface", "distance", "minutes", "seconds", "tenths"}), 7,
                       false);
    RecordRater published(positionsOf({"開催", "馬場", "コース", "タイム"}), 4, false);
    constexpr std::array<std::string_view, 4> shortGoings{"良", "稍", "重", "不"};
    int compared = 0;
    for (std::size_t v = 0; v < kestrova::kVenueTexts.size(); ++v) {
        for (std::size_t g = 0; g < 4; ++g) {
            for (const bool turf : {true, false}) {
                for (int distance = 1000; distance <= 3600; distance += 100 + static_cast<int>(v)) {
                    for (int tenths = 550; tenths < 2400; tenths += 37) {
                        const std::string d = std::to_string(distance);
                        const std::string fun = std::to_string(tenths / 600);
                        const std::string byo = std::to_string(tenths % 600 / 10);
                        const std::string ss = std::to_string(tenths % 10);
                        const std::string byo2 = (byo.size() == 1 ? "0" : "") + byo;
                        const std::string venue = "1回" + std::string(kestrova::kVenueTexts[v]) + "2日";
                        const std::string course = std::string(turf ? "芝右" : "ダ") + d + "m";
                        const std::string time = fun + ":" + byo2 + "." + ss;
                        const std::array<std::string_view, 7> seven{kestrova::kVenueTexts[v],
                                                                    kestrova::kGoingTexts[g],
                                                                    turf ? "芝" : "ダート",
                                                                    d,
                                                                    fun,
                                                                    byo,
                                                                    ss};
                        const std::array<std::string_view, 4> four{venue, shortGoings[g], course, time};
                        const std::string expected = said(window.rate(seven));
                        ASSERT_EQ(said(published.rate(four)), expected) << venue << "," << course << "," << time;
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 10000);
}

}  // namespace
