// One race scored for one figure, each case worked by hand.
#include "backtest/race_score.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "backtest/starter_place.hpp"
#include "case_name.hpp"

namespace {

using kestrova::backtest::RaceScore;
using kestrova::backtest::RaceStarter;
using kestrova::backtest::readStarterPlace;
using kestrova::backtest::scoreRace;
using kestrova::backtest::StarterPlace;

// Checks how a race is scored for one figure, and how a printed placing is read, against tables of
// cases with known answers. Each runner's place text goes through readStarterPlace before
// scoreRace sees it, so a scoring case also depends on the placings being read rightly. The second
// table tests that reading alone, which helps to tell a misread placing from a wrong score. Both
// tables are filled by position, so the order of the fields in the case structs is part of every
// row.
struct Runner {
    std::string place;
    std::optional<double> figure;
    std::optional<double> odds = std::nullopt;
    std::optional<unsigned> popularity = std::nullopt;
};

struct ScoreCase {
    std::string name;
    std::vector<Runner> runners;
    // When false, only this flag and the number of starters are checked, and the fields below may
    // stay at their defaults.
    bool counts;
    // Shares of the pick from 0 to 1: with two horses tied at the top and one of them winning, win
    // is 0.5.
    double win = 0.0, top3 = 0.0;
    // Yen back for 100 staked on the pick, so a winner at 2.4 gives 240. Empty in the rows where a
    // horse placed first has no odds; a pick that lost to a winner with odds gives 0 even if its
    // own are unknown.
    std::optional<double> returned = std::nullopt;
    // Rank correlation of figure and placing, 1 when the figure puts the runners in their
    // finishing order and -1 when it reverses it. Empty with fewer than three figures or when all
    // placings tie.
    std::optional<double> rho = std::nullopt;
    // Set only in rows that give popularity; the favourite is the runner with popularity 1,
    // whatever its figure.
    std::optional<double> favouriteWin = std::nullopt;
    std::optional<double> favouriteReturned = std::nullopt;
};

// Fields left off the end of a row take their defaults, so an empty one before a later value has
// to be written out as std::nullopt. Where rho has no working beside it: places 2 1 3 against
// figure ranks 1 2 3 give a sum of d² of 2, and 1 - 6 * 2 / 24 = 0.5.
const ScoreCase kScoreCases[] = {
    {"one_ranked_starter_does_not_count", {{"1", 90.0}, {"2", std::nullopt}}, false},
    // A and B tie at the top and share the pick: A's win is half a win, and
    // half of 100 yen at 4.0 returns 200. Ranks (1.5, 1.5, 3) against places
    // (1, 3, 2) do not correlate.
    {"horses_tied_at_the_top_share_the_pick",
     {{"1", 90.0, 4.0}, {"3", 90.0, 6.0}, {"2", 80.0, 3.0}},
     true,
     0.5,
     1.0,
     200.0,
     0.0},
    // A dead heat: both winners pay the odds the file gives. Places (1, 1, 3)
    // rank (1.5, 1.5, 3): rho = 1.5 / sqrt(2 * 1.5).
    {"dead_heat_winners_both_win_at_the_odds_given",
     {{"1", 90.0, 2.4}, {"1", 85.0, 3.1}, {"3", 80.0, 5.0}},
     true,
     1.0,
     1.0,
     240.0,
     1.5 / std::sqrt(3.0)},
    // 中止 places after every finisher: figure ranks 1 2 3 4 against places
    // 4 2 1 3, sum of d² 14, rho = 1 - 6 * 14 / 60.
    {"a_horse_that_did_not_finish_places_after_every_finisher",
     {{"中止", 90.0, 1.5}, {"2", 85.0, 4.0}, {"1", 80.0, 6.0}, {"3", 70.0, 9.0}},
     true,
     0.0,
     0.0,
     0.0,
     -0.4},
    {"a_placing_after_an_objection_reads_as_its_number",
     {{"3(降)", 90.0, 2.0}, {"1", 85.0, 4.0}, {"2", 80.0, 6.0}},
     true,
     0.0,
     1.0,
     0.0,
     -0.5},
    // Two of three have the figure: too few for rho; C still counts as a starter.
    {"a_starter_without_the_figure_is_no_pick_but_a_starter",
     {{"2", 90.0, 2.0}, {"1", 80.0, 3.0}, {"3", std::nullopt, 5.0}},
     true,
     0.0,
     1.0,
     0.0},
    {"a_winner_without_odds_leaves_the_race_out_of_roi", {{"1", 90.0}, {"2", 80.0, 3.0}}, true, 1.0, 1.0},
    {"a_beaten_pick_returns_nothing_without_its_odds", {{"2", 90.0}, {"1", 80.0, 3.0}}, true, 0.0, 1.0, 0.0},
    {"no_odds_at_all_give_no_return", {{"2", 90.0}, {"1", 80.0}, {"3", 70.0}}, true, 0.0, 1.0, std::nullopt, 0.5},
    {"the_favourite_beside_the_pick",
     {{"2", 90.0, 1.8, 1}, {"1", 80.0, 3.0, 2}, {"3", 70.0, 9.0, 3}},
     true,
     0.0,
     1.0,
     0.0,
     0.5,
     0.0,
     0.0},
    {"a_favourite_that_wins",
     {{"1", 70.0, 1.8, 1}, {"2", 80.0, 3.0, 2}, {"3", 90.0, 9.0, 3}},
     true,
     0.0,
     1.0,
     0.0,
     -1.0,
     1.0,
     180.0},
    {"the_order_exactly_right_is_rho_one",
     {{"1", 90.0, 3.0}, {"2", 80.0}, {"3", 70.0}, {"4", 60.0}},
     true,
     1.0,
     1.0,
     300.0,
     1.0},
    // Every placing ties: no correlation to measure.
    {"a_race_nobody_finished_gives_no_rho", {{"中止", 90.0}, {"失格", 80.0}, {"中止", 70.0}}, true, 0.0, 0.0, 0.0},
};

class RaceScoreTable : public testing::TestWithParam<ScoreCase> {};

TEST_P(RaceScoreTable, scores_the_race_as_worked_by_hand) {
    const ScoreCase& c = GetParam();
    std::vector<RaceStarter> starters;
    std::vector<std::optional<double>> figures;
    for (const Runner& r : c.runners) {
        starters.push_back({readStarterPlace(r.place), r.odds, r.popularity});
        // Pushed for every runner, even without a figure, so that both vectors keep the same index
        // for the same horse.
        figures.push_back(r.figure);
    }
    const RaceScore s = scoreRace(starters, figures);
    EXPECT_EQ(s.counts, c.counts);
    // A runner without the figure is counted too. No row has a scratched or excluded runner, so
    // the plain number of runners is the expected value.
    EXPECT_EQ(s.starters, c.runners.size());
    if (!c.counts) return;
    EXPECT_DOUBLE_EQ(s.win, c.win);
    EXPECT_DOUBLE_EQ(s.top3, c.top3);
    // On a scale of 100, unlike win: three runners give 33.3.
    EXPECT_DOUBLE_EQ(s.randomWin, 100.0 / static_cast<double>(c.runners.size()));
    const auto near = [](const std::optional<double>& got, const std::optional<double>& want, const char* what) {
        // ASSERT leaves only the lambda, so the remaining values are still compared, and it stops
        // an empty result from being dereferenced below.
        ASSERT_EQ(got.has_value(), want.has_value()) << what;
        if (want) {
            EXPECT_NEAR(*got, *want, 1e-12) << what;
        }
    };
    near(s.returned, c.returned, "returned");
    near(s.rho, c.rho, "rho");
    near(s.favouriteWin, c.favouriteWin, "favourite win");
    near(s.favouriteReturned, c.favouriteReturned, "favourite returned");
}

INSTANTIATE_TEST_SUITE_P(Races, RaceScoreTable, testing::ValuesIn(kScoreCases), kestrova::testing_support::CaseName{});

struct PlaceCase {
    std::string name;
    std::string text;
    StarterPlace::Kind kind;
    // Compared only for Finished; the other kinds leave it at 0.
    unsigned number = 0;
};

// 中止 and 失格 are horses that ran without a placing, 取消 and 除外 horses that never ran. Text without a
// usable number is Unread, and so is 0, since placings start at 1.
const PlaceCase kPlaceCases[] = {
    {"a_number", "3", StarterPlace::Finished, 3},
    {"full_width_digits_with_blanks", " １２ ", StarterPlace::Finished, 12},
    {"a_leading_zero", "01", StarterPlace::Finished, 1},
    {"placed_after_an_objection", "3(降)", StarterPlace::Finished, 3},
    {"placed_after_an_objection_in_full_width_brackets", "3（降）", StarterPlace::Finished, 3},
    {"did_not_finish", "中止", StarterPlace::NotFinished},
    {"did_not_finish_written_out", "競走中止", StarterPlace::NotFinished},
    {"disqualified", "失格", StarterPlace::NotFinished},
    {"scratched", "取消", StarterPlace::NotStarted},
    {"excluded", "除外", StarterPlace::NotStarted},
    {"scratched_written_out", "出走取消", StarterPlace::NotStarted},
    {"empty", "", StarterPlace::Unread},
    {"no_number", "降", StarterPlace::Unread},
    {"zero", "0", StarterPlace::Unread},
};

class StarterPlaceTable : public testing::TestWithParam<PlaceCase> {};

TEST_P(StarterPlaceTable, reads_the_placing_as_results_print_it) {
    const PlaceCase& c = GetParam();
    const StarterPlace p = readStarterPlace(c.text);
    EXPECT_EQ(p.kind, c.kind);
    if (c.kind == StarterPlace::Finished) {
        EXPECT_EQ(p.number, c.number);
    }
}

INSTANTIATE_TEST_SUITE_P(Placings, StarterPlaceTable, testing::ValuesIn(kPlaceCases),
                         kestrova::testing_support::CaseName{});

}  // namespace
