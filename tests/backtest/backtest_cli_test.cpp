// kestrova-backtest as a user runs it, on small histories worked by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "backtest/race_reader.hpp"
#include "expect_run.hpp"
#include "japanese_locale.hpp"
#include "lib/refusals/refusals.hpp"
#include "run_program.hpp"

namespace {

using kestrova::test::callIn;
using kestrova::test::ProgramCall;
using kestrova::test::runProgram;

const std::string kFixtures = KESTROVA_BACKTEST_FIXTURES;
const std::string kHeader = "segment,figure,races,coverage,win,top3,roi,rho,favourite-win,favourite-roi,random-win\n";

ProgramCall callWith(std::vector<std::string> args) {
    return callIn(kFixtures, KESTROVA_BACKTEST_PROGRAM, std::move(args));
}

std::string messages(std::initializer_list<std::string> lines) {
    std::string all;
    for (const std::string& l : lines) all += "kestrova-backtest: " + l + "\n";
    return all;
}

// A usage error, as every program reports one.
std::string usage(const std::string& line) {
    return messages({line}) + "Run with --help for more information.\n";
}

// three_races.csv, all on 東京芝1600 good going, so that the faster time is
// the higher index:
//   1/06  A 1:34.0 1st, B 1:34.5 2nd, C 1:35.0 3rd: nobody has a figure yet.
//   1/13  last = best: A > B > C, D a debutant. A (favourite) is 3rd, B wins
//         at 3.0. Both pick A: win 0, top3 1; rho of ranks 1 2 3 against
//         places 3 1 2 is -0.5; 3 of 4 starters rated.
//   1/20  last: B (1:34.2) > C (1:34.8) > A (1:35.5) > D (1:36.0); best: A
//         (1:34.0) > B > C > D. B (favourite, 2.5) wins, A 2nd, C 3rd, D 4th.
//         last picks B: win, 250 yen back, rho 0.8; best picks A: top3, rho 0.8.
//   mean3 needs three runs: no race counts for it.
const std::string kThreeRaces = kHeader +
                                "all,last,2,87.5,50.0,100.0,125.0,0.150,50.0,125.0,25.0\n"
                                "all,best,2,87.5,0.0,100.0,0.0,0.150,50.0,125.0,25.0\n"
                                "all,mean3,0,,,,,,,,\n";

// The last day alone.
const std::string kLastDay = kHeader +
                             "all,last,1,100.0,100.0,100.0,250.0,0.800,100.0,250.0,25.0\n"
                             "all,best,1,100.0,0.0,100.0,0.0,0.800,100.0,250.0,25.0\n"
                             "all,mean3,0,,,,,,,,\n";

// starters.csv: on 2/10 P is scratched (取消: no starter), Q (favourite,
// the best figure) does not finish (中止), R wins at 5.0, S debuts, T has
// no placing and U no race number (both left out, their runs still rated).
// The race's starters are Q, R and S; two have a figure; the pick Q is
// beaten; two ranked starters are too few for rho.
const std::string kStarters = kHeader +
                              "all,last,1,66.7,0.0,0.0,0.0,,0.0,0.0,33.3\n"
                              "all,best,1,66.7,0.0,0.0,0.0,,0.0,0.0,33.3\n"
                              "all,mean3,0,,,,,,,,\n";
const std::string kStartersErr = messages({"refused as not-run: 2", "left out of the races as placing-unread: 1",
                                           "left out of the races as race-missing: 1"});

// surfaces.csv: dirt 1600 on 3/02 (X beats Y), turf 2000 on 3/09 (Y
// beats X, Y the faster), dirt 1600 on 3/16 (X wins at 4.0, Y favourite).
// By the last run X is picked on 3/09 and Y on 3/16: both beaten. Counting
// only dirt runs, or runs within 200 m, only 3/16 has figures: X, from
// 3/02, is picked and wins.
const std::string kDirtOnly = kHeader +
                              "all,last,1,100.0,100.0,100.0,400.0,,0.0,0.0,50.0\n"
                              "all,best,1,100.0,100.0,100.0,400.0,,0.0,0.0,50.0\n"
                              "all,mean3,0,,,,,,,,\n";

struct CliCase {
    std::string name;
    std::vector<std::string> args;
    std::string expectedOut;
    std::string expectedErr;
    int status = 0;
    friend void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }
};

const CliCase kCases[] = {
    {"three_races_worked_by_hand", {"three_races.csv"}, kThreeRaces, ""},
    {"the_newest_first_history_walked_in_date_order", {"newest_first.csv"}, kThreeRaces, ""},
    // Overlapping exports: each run and each starter counts once.
    {"a_history_read_twice_counts_each_run_once",
     {"three_races.csv", "three_races.csv"},
     kThreeRaces,
     messages({"runs read twice, counted once: 11"})},
    {"only_races_since_the_date_are_scored_with_every_run_before",
     {"--since", "2024-01-20", "three_races.csv"},
     kLastDay,
     ""},
    {"segments_split_every_figure_after_all",
     {"--by", "venue,surface", "--until", "2024/01/13", "three_races.csv"},
     kHeader + "all,last,1,75.0,0.0,100.0,0.0,-0.500,0.0,0.0,25.0\n"
               "all,best,1,75.0,0.0,100.0,0.0,-0.500,0.0,0.0,25.0\n"
               "all,mean3,0,,,,,,,,\n"
               "venue=東京,last,1,75.0,0.0,100.0,0.0,-0.500,0.0,0.0,25.0\n"
               "venue=東京,best,1,75.0,0.0,100.0,0.0,-0.500,0.0,0.0,25.0\n"
               "venue=東京,mean3,0,,,,,,,,\n"
               "surface=turf,last,1,75.0,0.0,100.0,0.0,-0.500,0.0,0.0,25.0\n"
               "surface=turf,best,1,75.0,0.0,100.0,0.0,-0.500,0.0,0.0,25.0\n"
               "surface=turf,mean3,0,,,,,,,,\n",
     ""},
    {"scratched_horses_do_not_start_and_non_finishers_place_last", {"starters.csv"}, kStarters, kStartersErr},
    {"the_last_run_on_any_surface",
     {"--until", "2024-03-16", "surfaces.csv"},
     kHeader + "all,last,2,100.0,0.0,100.0,0.0,,50.0,100.0,50.0\n"
               "all,best,2,100.0,50.0,100.0,200.0,,50.0,100.0,50.0\n"
               "all,mean3,0,,,,,,,,\n",
     ""},
    {"only_runs_on_the_races_surface", {"--same-surface", "surfaces.csv"}, kDirtOnly, ""},
    {"only_runs_near_the_races_distance", {"--within", "200", "surfaces.csv"}, kDirtOnly, ""},
    {"an_aligned_table",
     {"--format", "text", "--since", "2024-01-20", "three_races.csv"},
     "segment  figure  races  coverage    win   top3    roi    rho  favourite-win  favourite-roi  random-win\n"
     "all      last        1     100.0  100.0  100.0  250.0  0.800          100.0          250.0        25.0\n"
     "all      best        1     100.0    0.0  100.0    0.0  0.800          100.0          250.0        25.0\n"
     "all      mean3       0\n",
     ""},
    {"japanese_captions",
     {"--japanese", "--since", "2024-01-20", "three_races.csv"},
     "区分,指数,レース数,指数保有率,勝率,複勝率,単勝回収率,順位相関,1番人気勝率,1番人気回収率,無作為勝率\n" +
         kLastDay.substr(kHeader.size()),
     ""},
    {"a_file_without_races_is_skipped",
     {"no_race.csv", "three_races.csv"},
     kThreeRaces,
     messages({"no_race.csv:1: header lacks the column \"race\" (\"レース\") (or \"race-id\" (\"レースID\")), which "
               "tells the races apart",
               "no_race.csv:1: input skipped"}),
     65},
    {"a_missing_file_is_reported",
     {"no-such-file.csv", "three_races.csv"},
     kThreeRaces,
     messages({"no-such-file.csv: No such file or directory"}),
     66},
    {"an_unknown_segment_is_a_usage_error",
     {"--by", "going", "three_races.csv"},
     "",
     usage("--by: \"going\" is no way to split the races; give surface, distance, class, venue or month"),
     64},
    {"until_before_since_is_a_usage_error",
     {"--since", "2024-02-01", "--until", "2024-01-01", "three_races.csv"},
     "",
     usage("--until: before --since; no race lies between them"),
     64},
    {"an_ambiguous_date_names_its_option",
     {"--until", "24/01/20", "three_races.csv"},
     "",
     usage("--until: \"24/01/20\" is ambiguous; give the year in four digits, as 2024/10/28"),
     64},
};

class BacktestCli : public testing::TestWithParam<CliCase> {};

TEST_P(BacktestCli, writes_the_whole_output_and_says_what_it_left_out) {
    const CliCase& c = GetParam();
    const auto run = runProgram(callWith(c.args));
    EXPECT_EQ(run.out, c.expectedOut);
    EXPECT_EQ(run.err, c.expectedErr);
    EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Histories, BacktestCli, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CliCase>& param) { return param.param.name; });

// What happened after --until can change nothing up to it.
TEST(BacktestNoLookAhead, later_races_appended_change_nothing_up_to_until) {
    const auto alone = runProgram(callWith({"--until", "2024-01-20", "--by", "month", "three_races.csv"}));
    const auto more =
        runProgram(callWith({"--until", "2024-01-20", "--by", "month", "three_races.csv", "later_race.csv"}));
    EXPECT_EQ(alone.status, 0);
    EXPECT_EQ(more.out, alone.out);
    EXPECT_EQ(alone.out.substr(kHeader.size(), kThreeRaces.size() - kHeader.size()),
              kThreeRaces.substr(kHeader.size()));
    // And without --until the later race is scored.
    EXPECT_NE(runProgram(callWith({"three_races.csv", "later_race.csv"})).out, kThreeRaces);
}

// A pipe cannot be read twice by seeking: the history out of date order is
// kept and walked again.
TEST(BacktestStandardInput, a_history_out_of_date_order_through_a_pipe) {
    ProgramCall call = callWith({});
    call.stdinPath = kFixtures + "/newest_first.csv";
    call.stdinPiped = true;
    const auto run = runProgram(call);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kThreeRaces);
    EXPECT_EQ(run.err, "");
}

TEST(BacktestCliHelp, names_every_refusal_and_reason_left_out_and_the_exit_statuses) {
    const auto run = runProgram(callWith({"--help"}));
    EXPECT_EQ(run.status, 0);
    for (const auto& r : kestrova::kRefusalTexts)
        EXPECT_NE(run.out.find(std::string(r.name)), std::string::npos) << r.name;
    for (const auto& r : kestrova::backtest::kLeftOutTexts)
        EXPECT_NE(run.out.find(std::string(r.name)), std::string::npos) << r.name;
    EXPECT_NE(run.out.find("64 bad usage"), std::string::npos);
}

TEST(BacktestCliHelp, states_the_projects_version) {
    const auto run = runProgram(callWith({"--version"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "kestrova-backtest " KESTROVA_VERSION "\n");
}

TEST(BacktestCliOutput, a_write_failure_is_reported) {
    ProgramCall call = callWith({"three_races.csv"});
    call.stdoutPath = "/dev/full";
    const auto run = runProgram(call);
    EXPECT_EQ(run.status, 74);
#ifdef _WIN32
    EXPECT_EQ(run.err, "kestrova-backtest: standard output: Broken pipe\n");
#else
    EXPECT_EQ(run.err, "kestrova-backtest: standard output: No space left on device\n");
#endif
}

TEST_F(JapaneseLocale, gives_the_text_table_japanese_captions_and_tells_what_was_left_out_in_japanese) {
    const auto run = runProgram(callWith({"--format", "text", "starters.csv"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find("  ")), "区分");
    EXPECT_NE(run.err.find("着順不明"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("レースなし"), std::string::npos) << run.err;
}

TEST_F(JapaneseLocale, keeps_the_csv_header_english_without_japanese) {
    const auto run = runProgram(callWith({"three_races.csv"}));
    EXPECT_EQ(run.out, kThreeRaces);
}

}  // namespace
