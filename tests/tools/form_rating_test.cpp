// Every form a table may give a race in, rated to the very index the window
// gives the same race: one row a form, each with the window's seven boxes.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kestrova/speed_index.hpp"
#include "lib/rating/columns.hpp"
#include "lib/rating/record_rater.hpp"

namespace {

using namespace kestrova;
using namespace kestrova::rate;

// A row pairs one table record with the same race as the window's boxes, and the test requires
// both to give the same index. The fields of record stand in the order of header, so the two lists
// need the same length.
struct FormCase {
    const char* name;
    std::vector<std::string_view> header;
    std::vector<std::string_view> record;
    RaceEntry window;  // the boxes as a user would fill them for the same race
    // Race-level text by column, for columns the header lacks. The default leaves each slot
    // without a value, so the record has to supply everything.
    RaceValues values = {};
    bool windowFallback = false;
};

// Venue, going, surface, distance, minutes, seconds and tenths, each in its own column; the fields
// 1, 33, 5 are the time 1:33.5. This header and the next two must stay above kForms, which copies
// them while it is initialised: objects at namespace scope in one file are initialised in the
// order they are written.
const std::vector<std::string_view> kSeven{"開催地", "馬場状態", "芝・ダート", "距離", "分", "秒", "1/100"};
// Four columns for the same race: the third holds surface and distance together, as in 芝1600, and
// the fourth the whole time.
const std::vector<std::string_view> kTable{"開催", "馬場", "コース", "タイム"};
// A mix of the two above: surface and distance apart as in kSeven, but the time in one column.
const std::vector<std::string_view> kTimeColumn{"開催地", "馬場状態", "芝・ダート", "距離", "タイム"};

// The braces fill RaceEntry by position, so the parameters must keep the order of its members. The
// time goes in as three texts: 93.5 seconds is "1", "33", "5", and 55.4 seconds is "0", "55", "4".
RaceEntry entry(const char* venue, const char* going, Surface s, const char* d, const char* fun, const char* byo,
                const char* ss) {
    return {venue, going, s, d, fun, byo, ss};
}

// Builds the race-level values from column and text pairs. Columns that are not named stay without
// a value, and if a column were named twice the later text would win.
RaceValues values(std::initializer_list<std::pair<Column, const char*>> given) {
    RaceValues v;
    // The slot is the column's enum value, the same numbering by which the test below walks the
    // values up to kColumnCount.
    for (const auto& [c, text] : given) v[static_cast<std::size_t>(c)] = text;
    return v;
}

// In each row the window's side is written in its plain form and the record in the form under
// test. A time of 238.7 seconds is 3 × 60 + 58.7, so its boxes are 3, 58 and 7. Shortened or
// decorated names must reach the full one: 稍 is matched with 稍重, 不 with 不良, and 5東京8 with 東京.
const FormCase kForms[] = {
    // Times: seconds alone, m.ss.t, h:mm:ss.t, 分秒, and full-width forms of each.
    {"seconds_alone",
     kTable,
     {"東京", "良", "芝1600", "93.5"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"seconds_alone_long",
     kTable,
     {"京都", "良", "芝3200", "238.7"},
     entry("京都", "良", Surface::Turf, "3200", "3", "58", "7")},
    {"seconds_under_a_minute",
     kTable,
     {"新潟", "良", "芝1000", "55.4"},
     entry("新潟", "良", Surface::Turf, "1000", "0", "55", "4")},
    {"minutes_dot_seconds",
     kTable,
     {"東京", "良", "芝1600", "1.33.5"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"excel_hours",
     kTable,
     {"東京", "良", "芝1600", "0:01:33.5"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"kanji_marks",
     kTable,
     {"東京", "良", "芝1600", "1分33秒5"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"full_width_seconds",
     kTable,
     {"東京", "良", "芝1600", "９３．５"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"full_width_minutes_dot",
     kTable,
     {"東京", "良", "芝1600", "１．３３．５"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"full_width_excel_hours",
     kTable,
     {"東京", "良", "芝1600", "０：０１：３３．５"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"full_width_kanji_marks",
     kTable,
     {"東京", "良", "芝1600", "１分３３秒５"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"time_with_ideographic_space",
     kTable,
     {"東京", "良", "芝1600", "1:33.5\u3000"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"time_column_beside_seven",
     kTimeColumn,
     {"中山", "良", "ダート", "1200", "1:11.5"},
     entry("中山", "良", Surface::Dirt, "1200", "1", "11", "5")},
    // Blanks around values.
    {"blanks_after_names",
     kSeven,
     {"新潟 ", "良 ", "芝 ", "1800 ", "1", "48", "0"},
     entry("新潟", "良", Surface::Turf, "1800", "1", "48", "0")},
    {"course_with_blank",
     kTable,
     {"新潟", "稍", "芝左1600m ", "1:35.0"},
     entry("新潟", "稍重", Surface::Turf, "1600", "1", "35", "0")},
    {"blank_time_part_is_empty",
     kSeven,
     {"阪神", "良", "芝", "1600", "1", "34", " "},
     entry("阪神", "良", Surface::Turf, "1600", "1", "34", "")},
    {"tab_and_ideographic_space",
     kSeven,
     {"\t京都\u3000", "良", "芝", "2000", "2", "0", "3"},
     entry("京都", "良", Surface::Turf, "2000", "2", "0", "3")},
    // Names and distances.
    {"half_width_dirt",
     kSeven,
     {"東京", "重", "ﾀﾞ", "1600", "1", "37", "2"},
     entry("東京", "重", Surface::Dirt, "1600", "1", "37", "2")},
    {"half_width_dirt_long",
     kSeven,
     {"東京", "重", "ﾀﾞｰﾄ", "1600", "1", "37", "2"},
     entry("東京", "重", Surface::Dirt, "1600", "1", "37", "2")},
    {"half_width_course",
     kTable,
     {"東京", "重", "ﾀﾞ1600", "1:37.2"},
     entry("東京", "重", Surface::Dirt, "1600", "1", "37", "2")},
    {"distance_with_m",
     kSeven,
     {"東京", "良", "芝", "1600m", "1", "33", "5"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"distance_with_capital_m",
     kSeven,
     {"東京", "良", "芝", "1600M", "1", "33", "5"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"distance_with_full_width_m",
     kSeven,
     {"東京", "良", "芝", "1600ｍ", "1", "33", "5"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"course_with_capital_m",
     kTable,
     {"東京", "良", "芝1600M", "1:33.5"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"venue_with_race_number",
     kTable,
     {"東京11R", "良", "芝1600", "1:33.5"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"venue_with_racecourse",
     kTable,
     {"東京競馬場", "良", "芝1600", "1:33.5"},
     entry("東京", "良", Surface::Turf, "1600", "1", "33", "5")},
    {"export_aliases",
     {"競馬場", "馬場", "コース", "走破時計"},
     {"小倉", "不", "ダ1700", "1:47.9"},
     entry("小倉", "不良", Surface::Dirt, "1700", "1", "47", "9")},
    // Race-level values for the columns a table lacks.
    {"race_values_for_course",
     {"馬名", "タイム"},
     {"アスコリ", "1:32.4"},
     entry("東京", "良", Surface::Turf, "1600", "1", "32", "4"),
     values({{Column::Venue, "東京"}, {Column::Going, "良"}, {Column::Course, "芝1600"}})},
    {"race_values_for_surface_and_distance",
     {"馬名", "タイム"},
     {"アスコリ", "1:32.4"},
     entry("東京", "良", Surface::Turf, "1600", "1", "32", "4"),
     values(
         {{Column::Venue, "5東京8"}, {Column::Going, "Firm"}, {Column::Surface, "turf"}, {Column::Distance, "1600m"}})},
    {"race_value_for_distance_without_surface_is_a_course",
     {"開催", "馬場", "タイム"},
     {"阪神", "良", "1:34.0"},
     entry("阪神", "良", Surface::Turf, "1600", "1", "34", "0"),
     values({{Column::Distance, "芝1600"}})},
    // The window's own reading of empty boxes, kept under its fallback.
    {"window_fallback_empty_time",
     kSeven,
     {"京都", "良", "芝", "1600", "", "", ""},
     entry("京都", "良", Surface::Turf, "1600", "", "", ""),
     {},
     true},
};

class FormRating : public testing::TestWithParam<FormCase> {};

// Takes the record through header, positions and rater, and the boxes straight to
// calculateSpeedIndex, then compares the two results.
TEST_P(FormRating, gives_the_windows_index_to_the_last_bit) {
    const FormCase& c = GetParam();
    // The request tells the header check which columns the race-level values supply, as for the
    // header 馬名, タイム, which has no venue, going or course. It has to agree with the values handed
    // to the rater below, so both come from c.values.
    const HeaderCheck check = locateColumns(c.header, c.header, [&] {
        HeaderRequest r;
        // Only the presence of a value is passed on here; its text goes to the rater.
        for (std::size_t i = 0; i < kColumnCount; ++i) r.given[i] = c.values[i].has_value();
        return r;
    }());
    // Stops the case on a bad header, because the rater is built from these positions.
    ASSERT_TRUE(check.isHeader() && check.problems.empty() && check.usage.empty());
    const RecordRater rater(check.positions, c.header.size(), c.windowFallback, c.values);
    const Rating got = rater.rate(c.record);
    // The expected index is computed from the boxes, so a row states a race and never a number.
    const SpeedIndexResult want = calculateSpeedIndex(c.window);
    // Without an index on the window's side there would be nothing to compare. This holds for the
    // fallback row too: the window does give an index for empty time boxes.
    ASSERT_TRUE(want.hasIndex());
    // The message is evaluated only on failure, when a refusal is present, so dereferencing it
    // there is valid.
    ASSERT_FALSE(got.refusal()) << refusalName(*got.refusal());
    EXPECT_EQ(got.index(), want.displayText());
    // Equal text does not prove equal indexes, since 95.49999999999997 is shown as 95.5. Comparing
    // the bits also tells 0.0 from -0.0, which == would not.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.result.sisuu()), std::bit_cast<std::uint64_t>(want.sisuu()));
}

// Works for any case type with a name field. GoogleTest accepts only letters, digits and
// underscores in these names and wants them unique within a suite, which binds the name of every
// row.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& c) {
    return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, FormRating, testing::ValuesIn(kForms), caseName<FormCase>);

// A record that must get no index, with the one refusal expected for it. There are no race-level
// values here, so the header has to name every column needed.
struct RefusalCase {
    const char* name;
    std::vector<std::string_view> header;
    std::vector<std::string_view> record;
    Refusal refusal;
    bool windowFallback = false;
};

// The columns of kTable with the finishing place in front, where words such as 取消 appear.
const std::vector<std::string_view> kFinish{"着順", "開催", "馬場", "コース", "タイム"};

// Rows with two faults fix the order of the checks: a missing venue, going or distance is reported
// before a missing time, and a missing time before an unknown venue or a distance of 0. NotRun
// precedes them all, as excluded_long shows with an unknown venue, a jump course and no time. The
// value 360.0 is exactly six minutes and already out of range. The twenty-digit time exceeds a
// signed 64-bit integer, yet must be refused as out of range, not wrapped into a valid time.
const RefusalCase kRefusals[] = {
    // No index without a time; the engine's tests of presence come first.
    {"empty_time_column", kTable, {"東京", "良", "芝1600", ""}, Refusal::TimeMissing},
    {"blank_time_column", kTable, {"東京", "良", "芝1600", " 　"}, Refusal::TimeMissing},
    {"three_empty_parts", kSeven, {"京都", "良", "芝", "1600", "", "", ""}, Refusal::TimeMissing},
    {"three_blank_parts", kSeven, {"京都", "良", "芝", "1600", " ", "	", "　"}, Refusal::TimeMissing},
    {"no_venue_before_no_time", kSeven, {"", "良", "芝", "1600", "", "", ""}, Refusal::VenueMissing},
    {"blank_venue_is_missing", kSeven, {" ", "良", "芝", "1600", "1", "33", "5"}, Refusal::VenueMissing},
    {"no_going_before_no_time", kSeven, {"京都", "", "芝", "1600", "", "", ""}, Refusal::GoingMissing},
    {"no_distance_before_no_time", kSeven, {"京都", "良", "芝", "", "", "", ""}, Refusal::DistanceMissing},
    {"no_time_before_unknown_venue", kSeven, {"大井", "良", "芝", "1600", "", "", ""}, Refusal::TimeMissing},
    {"no_time_before_invalid_distance", kSeven, {"京都", "良", "芝", "0", "", "", ""}, Refusal::TimeMissing},
    // Horses that did not run, whatever else the record holds.
    {"scratched", kFinish, {"取消", "東京", "良", "芝1600", "1:33.5"}, Refusal::NotRun},
    {"excluded", kFinish, {"除外", "東京", "良", "芝1600", ""}, Refusal::NotRun},
    {"did_not_finish", kFinish, {"中止", "東京", "良", "芝1600", ""}, Refusal::NotRun},
    {"scratched_long", kFinish, {"出走取消", "", "", "", ""}, Refusal::NotRun},
    {"excluded_long", kFinish, {"競走除外", "大井", "良", "障3000", ""}, Refusal::NotRun},
    {"did_not_finish_long", kFinish, {" 競走中止 ", "東京", "良", "芝1600", ""}, Refusal::NotRun},
    {"not_run_under_the_fallback", kFinish, {"取消", "東京", "良", "芝1600", ""}, Refusal::NotRun, true},
    // Times in no form the tool reads: one tenth digit, the hour 0.
    {"two_tenth_digits", kTable, {"東京", "良", "芝1600", "1:33.55"}, Refusal::TimeNotNumber},
    {"seconds_with_two_tenth_digits", kTable, {"東京", "良", "芝1600", "93.55"}, Refusal::TimeNotNumber},
    {"excel_hours_without_tenths", kTable, {"東京", "良", "芝1600", "0:01:33"}, Refusal::TimeNotNumber},
    {"excel_hours_not_zero", kTable, {"東京", "良", "芝1600", "1:01:33.5"}, Refusal::TimeNotNumber},
    {"kanji_marks_without_tenths", kTable, {"東京", "良", "芝1600", "1分33秒"}, Refusal::TimeNotNumber},
    {"dot_seconds_of_one_digit", kTable, {"東京", "良", "芝1600", "1.3.5"}, Refusal::TimeNotNumber},
    {"seconds_far_too_long", kTable, {"東京", "良", "芝1600", "12345678901234567890.5"}, Refusal::TimeOutOfRange},
    {"seconds_over_six_minutes", kTable, {"東京", "良", "芝1600", "360.0"}, Refusal::TimeOutOfRange},
    // Names that stay unknown.
    {"race_mark_without_number", kTable, {"東京R", "良", "芝1600", "1:33.5"}, Refusal::VenueUnknown},
    {"other_racecourse", kTable, {"大井競馬場", "良", "ダ1200", "1:12.5"}, Refusal::VenueUnknown},
    {"jump_race", kTable, {"東京", "良", "障3000", "3:20.1"}, Refusal::BadSurface},
};

class RecordRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(RecordRefusal, is_refused_for_its_first_fault) {
    const RefusalCase& c = GetParam();
    const HeaderCheck check = locateColumns(c.header, c.header);
    ASSERT_TRUE(check.isHeader() && check.problems.empty());
    const RecordRater rater(check.positions, c.header.size(), c.windowFallback);
    const Rating r = rater.rate(c.record);
    // Ends the case if the record was rated, since the next line dereferences the refusal.
    ASSERT_TRUE(r.refusal()) << "rated " << r.index();
    // Comparing names makes a failure print readable words for both refusals.
    EXPECT_EQ(refusalName(*r.refusal()), refusalName(c.refusal));
    // A refused record must also carry an empty index text, so no number can be shown for it.
    EXPECT_EQ(r.index(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryFault, RecordRefusal, testing::ValuesIn(kRefusals), caseName<RefusalCase>);

// 失格 and 降着 horses ran; their times stand, as do finishing places.
TEST(RecordRater, disqualified_and_placed_down_horses_are_rated) {
    const HeaderCheck check = locateColumns(kFinish, kFinish);
    const RecordRater rater(check.positions, kFinish.size(), false);
    // One expected result serves the whole loop, because the records differ only in the finishing
    // place.
    const SpeedIndexResult want = calculateSpeedIndex(entry("東京", "良", Surface::Turf, "1600", "1", "33", "5"));
    // The empty text is included: a blank finishing place does not mean that the horse did not
    // run.
    for (const std::string_view finish : {"失格", "降着", "1", "12", ""}) {
        const std::vector<std::string_view> record{finish, "東京", "良", "芝1600", "1:33.5"};
        // A refused record has an empty index, so a wrong refusal fails here as a mismatch, with
        // the finish word in the message.
        EXPECT_EQ(rater.rate(record).index(), want.displayText()) << finish;
    }
}

}  // namespace
