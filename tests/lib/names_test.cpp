/*
 * Checks how venue names, meeting counters, goings and surfaces are read from the text of result
 * tables, in Japanese and in English. Rows of named texts feed parameterised tests, which pass the
 * text to a reader and compare the outcome with what the row expects, kUnknown standing for a
 * refusal. Goings and surfaces are read to an enum first and then turned back into text, so one
 * row covers both steps. Meeting texts are compared field by field. The closing test needs no
 * rows: it walks the library's own text arrays and ties their order to the enum values.
 */
#include "lib/text/names.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::names {
namespace {

// Shared by the venue, stem and going tests. In the stem rows expected is the text left over,
// which need not be in a table. The views point at string literals, which live as long as the
// program, so copying a row into the parameter list is harmless.
struct Reading {
    const char* name;
    std::string_view text;
    std::string_view expected;  // the table's own text, or kUnknown
};

// GoogleTest accepts only ASCII letters, digits and underscores in a parameter's name, so the
// Japanese text itself cannot serve and each row carries a name. Names must differ within one
// instantiation; kyoto may come back under another prefix, because the prefix is part of the full
// test name.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// One fixture serves several instantiations, told apart by their prefix. The prefix
// MeetingCounters below is only a part of test names and does not clash with the fixture of that
// name further down.
class VenueReading : public ::testing::TestWithParam<Reading> {};

// string_view compares contents, so the reader must give the exact characters of the table's text,
// whatever spelling or counters came in.
TEST_P(VenueReading, gives_the_tables_text) {
    EXPECT_EQ(venueTextOf(GetParam().text), GetParam().expected);
}

// The plain names are the fixed points: a text that already is the table's own must come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(TableTexts, VenueReading,
                         ::testing::Values(Reading{"kyoto", "京都", "京都"}, Reading{"hanshin", "阪神", "阪神"},
                                           Reading{"tokyo", "東京", "東京"}, Reading{"nakayama", "中山", "中山"},
                                           Reading{"chukyo", "中京", "中京"}, Reading{"hakodate", "函館", "函館"},
                                           Reading{"sapporo", "札幌", "札幌"}, Reading{"kokura", "小倉", "小倉"},
                                           Reading{"fukushima", "福島", "福島"}, Reading{"niigata", "新潟", "新潟"}),
                         caseName<Reading>);

// A counter may stand before the name, with or without 回, and another after it, with or without 日.
// In 1回東京2日 both are dropped and 東京 is left. One or two digits pass, in ASCII or full width; three
// digits, a mark without its digits, or a blank between the parts refuse the whole text. Counters
// go with the Japanese names only, so 5Tokyo8 is refused although Tokyo alone is read.
INSTANTIATE_TEST_SUITE_P(
    MeetingCounters, VenueReading,
    ::testing::Values(
        Reading{"meeting_and_day", "5東京8", "東京"}, Reading{"marked_counters", "1回東京2日", "東京"},
        Reading{"day_only", "東京1", "東京"}, Reading{"meeting_only", "3中山", "中山"},
        Reading{"marked_meeting_only", "2回京都", "京都"}, Reading{"two_digit_meeting", "10東京1", "東京"},
        Reading{"marked_two_digit_meeting", "１２回阪神", "阪神"}, Reading{"two_digit_day", "1回中京12日", "中京"},
        Reading{"full_width_digits", "１回福島２日", "福島"}, Reading{"full_width_two_digit_day", "新潟１０", "新潟"},
        Reading{"meeting_mark_without_digits", "回東京2日", kUnknown},
        Reading{"day_mark_without_digits", "1回東京日", kUnknown}, Reading{"three_digit_meeting", "123東京", kUnknown},
        Reading{"three_digit_day", "東京123", kUnknown}, Reading{"blank_inside", "5 東京 8", kUnknown},
        Reading{"counters_alone", "1回2日", kUnknown}, Reading{"other_course_counted", "1回大井2日", kUnknown},
        Reading{"counters_on_english", "5Tokyo8", kUnknown}),
    caseName<Reading>);

// What result tables print after a venue: a race number, or 競馬場.
INSTANTIATE_TEST_SUITE_P(RaceSuffixes, VenueReading,
                         ::testing::Values(Reading{"racecourse", "東京競馬場", "東京"},
                                           Reading{"race_number", "東京11R", "東京"},
                                           Reading{"one_digit_race", "中山1R", "中山"},
                                           Reading{"lower_case_r", "京都9r", "京都"},
                                           Reading{"full_width_race", "阪神１１Ｒ", "阪神"},
                                           Reading{"full_width_small_race_mark", "阪神１１ｒ", "阪神"},
                                           Reading{"counters_and_race", "1回東京2日11R", "東京"},
                                           Reading{"race_mark_without_digits", "東京R", kUnknown},
                                           Reading{"three_digit_race", "東京111R", kUnknown},
                                           Reading{"racecourse_of_other_course", "大井競馬場", kUnknown},
                                           Reading{"racecourse_alone", "競馬場", kUnknown}),
                         caseName<Reading>);

// Case is ignored for ASCII letters, but the word must match from end to end. Full-width letters
// are refused here even though full-width digits pass as counters, and a trailing blank is not
// trimmed, so a caller with padded fields has to trim them first.
INSTANTIATE_TEST_SUITE_P(
    EnglishNames, VenueReading,
    ::testing::Values(Reading{"kyoto", "Kyoto", "京都"}, Reading{"hanshin", "Hanshin", "阪神"},
                      Reading{"tokyo", "Tokyo", "東京"}, Reading{"nakayama", "Nakayama", "中山"},
                      Reading{"chukyo", "Chukyo", "中京"}, Reading{"hakodate", "Hakodate", "函館"},
                      Reading{"sapporo", "Sapporo", "札幌"}, Reading{"kokura", "Kokura", "小倉"},
                      Reading{"fukushima", "Fukushima", "福島"}, Reading{"niigata", "Niigata", "新潟"},
                      Reading{"upper_case", "NAKAYAMA", "中山"}, Reading{"lower_case", "sapporo", "札幌"},
                      Reading{"mixed_case", "hAkOdAtE", "函館"}, Reading{"misspelt", "Tokio", kUnknown},
                      Reading{"full_width_letters", "Ｔｏｋｙｏ", kUnknown},
                      Reading{"trailing_blank", "Tokyo ", kUnknown}),
    caseName<Reading>);

// Finding a venue somewhere in the text is not enough: 府中東京 ends in 東京 and is still refused, since
// 府中 is no counter. A lone 京, which occurs in several of the names, must not pick one of them.
// Blanks count as part of the text, the ideographic space included.
INSTANTIATE_TEST_SUITE_P(NoVenue, VenueReading,
                         ::testing::Values(Reading{"other_course", "大井", kUnknown}, Reading{"empty", "", kUnknown},
                                           Reading{"trailing_blank", "東京 ", kUnknown},
                                           Reading{"leading_ideographic_space", "\u3000東京", kUnknown},
                                           Reading{"containing_a_venue", "府中東京", kUnknown},
                                           Reading{"half_a_venue", "京", kUnknown}),
                         caseName<Reading>);

// The braces of expected fill venue, meeting, day and race by position, so a change in the order
// of MeetingText's fields would shift the numbers in these rows. An empty pair of braces stands
// for a value the text does not give.
struct MeetingReading {
    const char* name;
    std::string_view text;
    MeetingText expected;
};

// Uses readMeeting, which keeps the numbers that venueTextOf drops.
class MeetingCounters : public ::testing::TestWithParam<MeetingReading> {};

// The fields are compared one at a time so that a failure names the one that differs, and
// EXPECT_EQ lets the remaining comparisons run after it.
TEST_P(MeetingCounters, give_the_meeting_day_and_race_beside_the_venue) {
    const MeetingText m = readMeeting(GetParam().text);
    // A reference is enough, as GoogleTest keeps the parameter alive while the test body runs.
    const MeetingText& e = GetParam().expected;
    EXPECT_EQ(m.venue, e.venue);
    EXPECT_EQ(m.meeting, e.meeting);
    EXPECT_EQ(m.day, e.day);
    EXPECT_EQ(m.race, e.race);
}

// The place and the mark decide what a number means. In 5回東京4日11R the 5 before the name is the
// meeting, the 4 after it the day, and the 11 the race because of its R. So 2阪神4 gives day 4,
// while 京都9r gives race 9 and leaves the day empty. With no known venue, as in 2回大井4日, the
// counters are given up too and the result equals a default MeetingText.
INSTANTIATE_TEST_SUITE_P(Texts, MeetingCounters,
                         ::testing::Values(MeetingReading{"marked", "2回阪神4日", {Venue::Hanshin, 2, 4, {}}},
                                           MeetingReading{"unmarked", "2阪神4", {Venue::Hanshin, 2, 4, {}}},
                                           MeetingReading{"with_the_race", "5回東京4日11R", {Venue::Tokyo, 5, 4, 11}},
                                           MeetingReading{
                                               "two_digit_full_width", "１０回中京１２日", {Venue::Chukyo, 10, 12, {}}},
                                           MeetingReading{"race_only", "京都9r", {Venue::Kyoto, {}, {}, 9}},
                                           MeetingReading{"venue_only", "Sapporo", {Venue::Sapporo, {}, {}, {}}},
                                           MeetingReading{"no_venue", "2回大井4日", {}}),
                         caseName<MeetingReading>);

// Any venue, the ten or another, as the tools key it: what result tables
// print around a venue's name dropped, as for the ten.
class VenueStem : public ::testing::TestWithParam<Reading> {};

// The result is a piece of the input and not a table entry, so venues outside the ten keep a
// usable key.
TEST_P(VenueStem, drops_what_result_tables_print_around_a_venue) {
    EXPECT_EQ(venueStem(GetParam().text), GetParam().expected);
}

// In 1回園田2日 the counters 1回 and 2日 go and 園田 stays. Where venueTextOf would answer kUnknown, the
// stem falls back to the text as given, so a key is not lost: 11R has no name to keep, and 123大井
// has one digit too many before the name.
INSTANTIATE_TEST_SUITE_P(
    AnyVenue, VenueStem,
    ::testing::Values(Reading{"as_it_stands", "大井", "大井"}, Reading{"race_number", "大井11R", "大井"},
                      Reading{"meeting_counters", "2大井3", "大井"}, Reading{"racecourse", "川崎競馬場", "川崎"},
                      Reading{"meeting_and_day", "1回園田2日", "園田"}, Reading{"one_of_the_ten", "5東京8", "東京"},
                      // Nothing left, or a counter too long: the text stands.
                      Reading{"a_race_number_alone", "11R", "11R"},
                      Reading{"three_digit_counter", "123大井", "123大井"}),
    caseName<Reading>);

// Takes the same rows as the venue tests, but the reader behind it gives an optional enum instead
// of a text.
class GoingReading : public ::testing::TestWithParam<Reading> {};

TEST_P(GoingReading, gives_the_tables_text) {
    const std::optional<Going> going = readGoing(GetParam().text);
    // The optional is tested before it is dereferenced, since reading an empty one is undefined. A
    // refused text turns into kUnknown, which lets refusals share the expected column with real
    // goings.
    EXPECT_EQ(going ? goingText(*going) : kUnknown, GetParam().expected);
}

// 重 is a going by itself and also the end of 稍重, so the reader has to match the whole text; a
// search for 重 would mistake one step for the other. The one-character forms 稍 and 不 are accepted
// and come back written in full.
INSTANTIATE_TEST_SUITE_P(Japanese, GoingReading,
                         ::testing::Values(Reading{"good", "良", "良"}, Reading{"slightly_heavy", "稍重", "稍重"},
                                           Reading{"heavy", "重", "重"}, Reading{"bad", "不良", "不良"},
                                           Reading{"slightly_heavy_short", "稍", "稍重"},
                                           Reading{"bad_short", "不", "不良"}),
                         caseName<Reading>);

// The JRA's one scale: the turf and the dirt word of each step name the same going.
INSTANTIATE_TEST_SUITE_P(English, GoingReading,
                         ::testing::Values(Reading{"firm", "Firm", "良"}, Reading{"standard", "Standard", "良"},
                                           Reading{"good", "Good", "稍重"}, Reading{"yielding", "Yielding", "重"},
                                           Reading{"muddy", "Muddy", "重"}, Reading{"soft", "Soft", "不良"},
                                           Reading{"sloppy", "Sloppy", "不良"}, Reading{"upper_case", "YIELDING", "重"},
                                           Reading{"lower_case", "good", "稍重"},
                                           Reading{"mixed_case", "sLoPpY", "不良"}),
                         caseName<Reading>);

// The short forms are fixed spellings and not a prefix rule: 稍 is read, yet Goo is refused, and so
// is Softer, which runs on past a known word. 重馬場 fails in the same way although it begins with a
// valid going.
INSTANTIATE_TEST_SUITE_P(NoGoing, GoingReading,
                         ::testing::Values(Reading{"repeat_mark", "稍々重", kUnknown},
                                           Reading{"trailing_blank", "良 ", kUnknown}, Reading{"empty", "", kUnknown},
                                           Reading{"with_word_going", "重馬場", kUnknown},
                                           Reading{"english_prefix", "Goo", kUnknown},
                                           Reading{"english_longer", "Softer", kUnknown},
                                           Reading{"full_width_letters", "Ｇｏｏｄ", kUnknown}),
                         caseName<Reading>);

// Holds the enum and the text separately because they can disagree: a jump surface is recognised
// as SurfaceName::Jump but expects kUnknown as its text.
struct SurfaceCase {
    const char* name;
    std::string_view text;
    SurfaceName expected;
    std::string_view expectedText;
};

class SurfaceReading : public ::testing::TestWithParam<SurfaceCase> {};

// Two enums meet here. readSurface gives a SurfaceName, which has Jump and Unknown besides the two
// surfaces, while surfaceText is called with a Surface. The conditional carries Turf and Dirt
// across, and the other values end in kUnknown.
TEST_P(SurfaceReading, gives_the_surface_and_the_tables_text) {
    EXPECT_EQ(readSurface(GetParam().text), GetParam().expected);
    const SurfaceName read = readSurface(GetParam().text);
    const std::string_view text = read == SurfaceName::Turf   ? surfaceText(Surface::Turf)
                                  : read == SurfaceName::Dirt ? surfaceText(Surface::Dirt)
                                                              : kUnknown;
    EXPECT_EQ(text, GetParam().expectedText);
}

// Short names that keep the rows below readable; Jump occurs in a single row and is written out
// there.
constexpr SurfaceName kTurf = SurfaceName::Turf;
constexpr SurfaceName kDirt = SurfaceName::Dirt;
constexpr SurfaceName kNone = SurfaceName::Unknown;

// ダ and ダート are both read as dirt, but ダー between them is not, so the match is on whole spellings.
// 芝1600 is refused because a distance follows the surface. Half-width katakana is not folded by
// this reader, so a caller that wants it read must fold it beforehand.
INSTANTIATE_TEST_SUITE_P(
    Texts, SurfaceReading,
    ::testing::Values(
        SurfaceCase{"turf", "芝", kTurf, "芝"}, SurfaceCase{"dirt", "ダート", kDirt, "ダート"},
        SurfaceCase{"dirt_short", "ダ", kDirt, "ダート"}, SurfaceCase{"english_turf", "turf", kTurf, "芝"},
        SurfaceCase{"english_dirt_upper", "DIRT", kDirt, "ダート"},
        SurfaceCase{"english_turf_mixed", "Turf", kTurf, "芝"}, SurfaceCase{"jump", "障", SurfaceName::Jump, kUnknown},
        SurfaceCase{"half_of_dirt", "ダー", kNone, kUnknown}, SurfaceCase{"trailing_blank", "芝 ", kNone, kUnknown},
        SurfaceCase{"empty", "", kNone, kUnknown}, SurfaceCase{"course_text", "芝1600", kNone, kUnknown},
        SurfaceCase{"half_width_katakana", "\xEF\xBE\x80\xEF\xBE\x9E", kNone, kUnknown}),
    caseName<SurfaceCase>);

// The enum readings agree with the texts: every venue and going the table
// knows reads back as itself.
TEST(TableKeys, read_back_as_themselves) {
    // The index doubles as the enum value, so the enumerators of Venue have to run from 0 in the
    // order of kVenueTexts. Moving an entry in one without the other fails here, with the text of
    // the entry in the message.
    for (std::size_t i = 0; i < kVenueTexts.size(); ++i) {
        EXPECT_EQ(readVenue(kVenueTexts[i]), static_cast<Venue>(i)) << kVenueTexts[i];
    }
    // The same bond between Going and kGoingTexts. readGoing gives an optional, and comparing an
    // empty optional with a value is simply unequal, so an unread text fails the check without
    // being dereferenced.
    for (std::size_t i = 0; i < kGoingTexts.size(); ++i) {
        EXPECT_EQ(readGoing(kGoingTexts[i]), static_cast<Going>(i)) << kGoingTexts[i];
    }
}

}  // namespace
}  // namespace kestrova::names
