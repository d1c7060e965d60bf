// Race IDs, the card's race and 馬番, and the file's lines, apart from the
// program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.hpp"
#include "form/race_id.hpp"
#include "form/runner_place.hpp"
#include "form/target_file.hpp"

namespace {

using namespace kestrova;
using namespace kestrova::form;

// Checks that race IDs are written and read digit for digit, that a runner's race and number are
// gathered from card columns or refused with an exact message, and that a race's figures become
// one text line. The first three groups are parameterised: a case struct holds input and expected
// outcome, a fixture carries it, one test body runs it and an instantiation lists the cases. The
// card tests build their ID with raceIdText, which the writing tests pin down, so a broken ID form
// shows up in both groups.
struct IdCase {
    const char* name;
    RacePlace place;
    RaceIdForm form;
    std::string id;
};

class RaceIdWriting : public ::testing::TestWithParam<IdCase> {};

TEST_P(RaceIdWriting, writes_the_forms_digits) {
    EXPECT_EQ(raceIdText(GetParam().place, GetParam().form), GetParam().id);
}

// The new form is the date, then two digits each for venue, meeting, day and race: 20241110, 05,
// 05, 04, 11. The old form starts with the venue and a two-digit year and gives meeting and day
// one hexadecimal digit each, so meeting 10, day 12 at Kokura becomes 10, 24, A, C, 01. The date
// form leaves out meeting and day: 20241110, 05, 11.
INSTANTIATE_TEST_SUITE_P(
    Forms, RaceIdWriting,
    ::testing::Values(
        IdCase{"new_form", {20241110, Venue::Tokyo, 5, 4, 11}, RaceIdForm::New, "2024111005050411"},
        IdCase{"old_form", {20241110, Venue::Tokyo, 5, 4, 11}, RaceIdForm::Old, "05245411"},
        IdCase{"old_form_in_hexadecimal", {20241110, Venue::Kokura, 10, 12, 1}, RaceIdForm::Old, "1024AC01"},
        IdCase{"date_form", {20241110, Venue::Tokyo, 5, 4, 11}, RaceIdForm::Date, "202411100511"},
        IdCase{"first_venue_code", {20240127, Venue::Sapporo, 1, 1, 1}, RaceIdForm::New, "2024012701010101"}),
    kestrova::testing_support::CaseName{});

struct IdReadingCase {
    const char* name;
    std::string text;
    // Empty when the text must be refused. A twelve-digit text carries only the year, so its
    // expected date has zeros for month and day.
    std::optional<RacePlace> place;
};

class RaceIdReading : public ::testing::TestWithParam<IdReadingCase> {};

TEST_P(RaceIdReading, reads_the_place_it_names) {
    const auto read = readRaceId(GetParam().text);
    // ASSERT ends the test on a mismatch, so the checks below never dereference an empty place on
    // either side.
    ASSERT_EQ(read.has_value(), GetParam().place.has_value());
    if (!read) return;
    EXPECT_EQ(read->date, GetParam().place->date);
    EXPECT_EQ(read->venue, GetParam().place->venue);
    EXPECT_EQ(read->meeting, GetParam().place->meeting);
    EXPECT_EQ(read->day, GetParam().place->day);
    EXPECT_EQ(read->race, GetParam().place->race);
}

// Length decides the layout: twelve digits split as 2024, 05, 05, 04, 11 and sixteen as 20241110,
// 09, 02, 04, 01. The first refused text has the right length, but its venue digits are 11, one
// past Kokura's 10.
INSTANTIATE_TEST_SUITE_P(Texts, RaceIdReading,
                         ::testing::Values(IdReadingCase{"results_sites_twelve_digits", "202405050411",
                                                         RacePlace{20240000, Venue::Tokyo, 5, 4, 11}},
                                           IdReadingCase{"new_forms_sixteen_digits", "2024111009020401",
                                                         RacePlace{20241110, Venue::Hanshin, 2, 4, 1}},
                                           IdReadingCase{"no_venue_of_the_ten", "202411050411", std::nullopt},
                                           IdReadingCase{"eleven_digits", "20240505041", std::nullopt},
                                           IdReadingCase{"a_letter_inside", "2024050504R1", std::nullopt}),
                         kestrova::testing_support::CaseName{});

struct PlaceCase {
    const char* name;
    std::vector<std::string> header;
    // cells[i] stands under header[i], so a column added to one list needs its partner at the same
    // position in the other.
    std::vector<std::string> cells;
    RaceIdForm form;
    std::string outcome;  // the ID and 馬番 in the form, or what is wrong
};

class RunnerPlaceReading : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(RunnerPlaceReading, reads_the_place_or_says_what_is_wrong) {
    const PlaceCase& c = GetParam();
    const auto read = readRunnerPlace(locatePlaceColumns(c.header), c.cells, {}, {c.form, false});
    // Place and message are both compared with the same outcome string, so getting one where the
    // other was expected fails and prints what came back.
    if (const RunnerPlace* p = std::get_if<RunnerPlace>(&read)) {
        // Adding 100 and dropping the first digit pads to two digits: 3 becomes 103, then 03. This
        // holds for numbers from 0 to 99.
        const std::string number = std::to_string(100 + p->number).substr(1);
        EXPECT_EQ(raceIdText(p->race, c.form) + number, c.outcome);
    } else {
        EXPECT_EQ(std::get<std::string>(read), c.outcome);
    }
}

// The first two cards spell the same runner differently and must give the same text: 20241110, 09,
// 02, 04, 11, then 03. With three date columns, 日 is the day of the month (10), while the 4 in the
// meeting text is the meeting's day. A twelve-digit race ID supplies enough for the old form but
// not the new one, which needs month and day. Where the race ID contradicts the meeting text in
// both venue and meeting, the venue is the one reported. Meeting 16 is refused because one
// hexadecimal digit ends at 15.
INSTANTIATE_TEST_SUITE_P(Cards, RunnerPlaceReading,
                         ::testing::Values(PlaceCase{"short_meeting_text",
                                                     {"日付", "開催", "R", "馬番"},
                                                     {"2024/11/10", "2阪神4", "11R", "3"},
                                                     RaceIdForm::New,
                                                     "202411100902041103"},
                                           PlaceCase{"columns_of_their_own",
                                                     {"date", "場所", "kai", "nichi", "race", "number"},
                                                     {"2024-11-10", "阪神", "２回", "４日", "１１", "03"},
                                                     RaceIdForm::New,
                                                     "202411100902041103"},
                                           PlaceCase{"date_in_three_columns_beside_the_meetings_day",
                                                     {"年", "月", "日", "開催", "R", "馬番"},
                                                     {"2024", "11", "10", "5回東京4日", "11", "3"},
                                                     RaceIdForm::New,
                                                     "202411100505041103"},
                                           PlaceCase{"old_form_needs_only_the_race_ids_year",
                                                     {"レースID", "馬番"},
                                                     {"202409020411", "3"},
                                                     RaceIdForm::Old,
                                                     "0924241103"},
                                           PlaceCase{"new_form_needs_the_day",
                                                     {"レースID", "馬番"},
                                                     {"202409020411", "3"},
                                                     RaceIdForm::New,
                                                     "no date (日付) for the race ID: give a column 日付, or --date"},
                                           PlaceCase{"no_horse_number",
                                                     {"日付", "開催", "R"},
                                                     {"2024/11/10", "2回阪神4日", "11"},
                                                     RaceIdForm::Date,
                                                     "no horse number (馬番) for the race ID: give a column 馬番"},
                                           PlaceCase{"race_id_against_the_venue",
                                                     {"日付", "開催", "レースID", "馬番"},
                                                     {"2024/11/10", "2回阪神4日", "202405050411", "3"},
                                                     RaceIdForm::New,
                                                     "venue (開催地) read as 阪神 and as 東京"},
                                           PlaceCase{"nineteenth_runner",
                                                     {"日付", "開催", "R", "馬番"},
                                                     {"2024/11/10", "2回阪神4日", "11", "19"},
                                                     RaceIdForm::New,
                                                     "horse number (馬番) 19 does not fit the race ID: give 1 to 18"},
                                           PlaceCase{"meeting_beyond_one_hexadecimal_digit",
                                                     {"日付", "開催", "R", "馬番"},
                                                     {"2024/11/10", "16回阪神4日", "11", "1"},
                                                     RaceIdForm::Old,
                                                     "meeting (回) 16 does not fit the race ID: give 1 to 15"},
                                           PlaceCase{"horse_number_unreadable",
                                                     {"日付", "開催", "R", "馬番"},
                                                     {"2024/11/10", "2回阪神4日", "11", "三"},
                                                     RaceIdForm::New,
                                                     "\"三\" is no horse number (馬番)"},
                                           PlaceCase{"venue_outside_the_jra",
                                                     {"日付", "開催", "R", "馬番"},
                                                     {"2024/11/10", "大井", "11", "1"},
                                                     RaceIdForm::Date,
                                                     "\"大井\" is no venue (開催地)"}),
                         kestrova::testing_support::CaseName{});

TEST(TargetText, a_race_line_leaves_empty_fields_for_runners_without_a_figure_and_numbers_not_on_the_card) {
    // The runners come as 4, 1, 2 and number 3 is absent, so the lines below show that a field's
    // position follows the horse number, not the list order.
    const std::vector<TargetRace> races{
        {{20241110, Venue::Tokyo, 5, 4, 11}, {{4, "90.1", "1"}, {1, "", ""}, {2, "85.0", "2"}}}};
    // Two fields follow for each number from 1 to 4: an empty pair, 85.0 and 2, an empty pair,
    // 90.1 and 1. The line stops at the highest number present and ends in CR LF.
    EXPECT_EQ(targetText(races, {TargetLayout::Race, RaceIdForm::New, true}), "2024111005050411,,,85.0,2,,,90.1,1\r\n");
    // With the flag off, the second text of each runner is dropped, leaving one field per number.
    EXPECT_EQ(targetText(races, {TargetLayout::Race, RaceIdForm::New, false}), "2024111005050411,,85.0,,90.1\r\n");
}

}  // namespace
