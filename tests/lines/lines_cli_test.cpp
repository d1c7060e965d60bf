// kestrova-lines on seasons worked by hand, and the programs that rate with
// --lines on the lines it writes: whole outputs, messages and statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.hpp"
#include "expect_run.hpp"
#include "run_program.hpp"

namespace {

using kestrova::test::callIn;
using kestrova::test::expectRun;

const std::string kFixtures = KESTROVA_LINES_FIXTURES;

struct CliCase {
    const char* name;
    std::string program;
    std::vector<std::string> args;
    std::string expectedFile;  // the whole standard output; empty: none
    std::string expectedErr;   // the whole standard error
    int status;
};

std::string said(const std::string& program, std::initializer_list<std::string> lines) {
    std::string all;
    for (const std::string& l : lines) all += program + ": " + l + "\n";
    return all;
}

// A usage error, as every program reports one.
std::string usage(const std::string& program, const std::string& line) {
    return said(program, {line}) + "Run with --help for more information.\n";
}

const std::string kLines = KESTROVA_LINES_PROGRAM;
const std::string kRate = KESTROVA_RATE_PROGRAM;
const std::string kPar = KESTROVA_PAR_PROGRAM;
const std::string kForm = KESTROVA_FORM_PROGRAM;

const std::string kSetAside =
    "lines.csv: rows for the ten JRA venues set aside: 1; the built-in lines stand (--replace-builtin rates on them)";

const CliCase kCases[] = {
    // 大井 良 lies on 0.005 d + 55 at 1000, 1200 and 1600 m; 大井 重 has two
    // races, 川崎 three at two distances.
    {"fits_an_exact_line_and_says_which_lines_are_too_thin",
     kLines,
     {"--min-races", "3", "three_distances.csv"},
     "three_distances.expected",
     "",
     0},
    {"fits_the_inner_and_outer_courses_apart",
     kLines,
     {"--min-races", "3", "--by-course", "courses.csv"},
     "courses.expected",
     "",
     0},
    // Without positions the three fastest count; January's 未勝利 races lie
    // on 0.005 d + 55, February's 1勝クラス on 0.004 d + 56.2.
    {"fits_the_races_until_a_date",
     kLines,
     {"--min-races", "3", "--until", "2024-01-31", "choose.csv"},
     "choose_january.expected",
     "",
     0},
    {"fits_the_races_since_a_date",
     kLines,
     {"--min-races", "3", "--since", "2024/02/01", "choose.csv"},
     "choose_february.expected",
     "",
     0},
    {"fits_the_races_of_a_class",
     kLines,
     {"--min-races", "3", "--class", "未勝利", "choose.csv"},
     "choose_january.expected",
     "",
     0},
    {"needs_thirty_races_unless_told_otherwise", kLines, {"choose.csv"}, "choose_thin.expected", "", 0},
    {"refuses_a_date_it_cannot_read",
     kLines,
     {"--since", "yesterday", "choose.csv"},
     "",
     usage("kestrova-lines", "--since: \"yesterday\" is no date; give it as 2024/10/28, 2024-10-28 or 20241028"),
     64},
    {"says_a_missing_results_file_is_no_input",
     kLines,
     {"no-such-season.csv"},
     "lines_header.expected",
     said("kestrova-lines", {"no-such-season.csv: No such file or directory"}),
     66},
    // 大井 良 on its line, 大井 重 without one, 東京 on the table's row or the
    // file's, 川崎 on neither.
    {"rates_on_the_lines_and_keeps_the_builtin_ones",
     kRate,
     {"--lines", "lines.csv", "races.csv"},
     "races.expected",
     said("kestrova-rate", {kSetAside}),
     0},
    {"rates_on_the_lines_in_place_of_the_builtin_ones",
     kRate,
     {"--lines", "lines.csv", "--replace-builtin", "races.csv"},
     "races_replaced.expected",
     "",
     0},
    {"works_the_variant_from_indices_on_the_lines",
     kRate,
     {"--lines", "lines.csv", "--variant", "variant_races.csv"},
     "races_variant.expected",
     said("kestrova-rate", {kSetAside}),
     0},
    {"reports_a_bad_row_of_the_lines_and_rates_on_the_others",
     kRate,
     {"--lines", "bad_lines.csv", "races.csv"},
     "races.expected",
     said("kestrova-rate", {"bad_lines.csv:3: a or b is no number"}),
     65},
    {"stops_without_the_lines_file",
     kRate,
     {"--lines", "no-such-lines.csv", "races.csv"},
     "",
     said("kestrova-rate", {"no-such-lines.csv: No such file or directory"}),
     66},
    {"replaces_nothing_without_lines",
     kRate,
     {"--replace-builtin", "races.csv"},
     "",
     usage("kestrova-rate", "--replace-builtin requires --lines"),
     64},
    {"writes_pars_on_the_lines",
     kPar,
     {"--lines", "lines.csv", "--venue", "大井", "--distance", "1200,1600", "--index", "85.1,87.6"},
     "par_oi.expected",
     said("kestrova-par", {kSetAside}),
     0},
    {"rates_a_horses_runs_on_the_lines",
     kForm,
     {"--lines", "lines.csv", "form_runs.csv"},
     "form_runs.expected",
     said("kestrova-form", {kSetAside, "refused as no-line: 1"}),
     0},
};

class LinesCli : public testing::TestWithParam<CliCase> {};

TEST_P(LinesCli, writes_the_whole_output_and_says_what_went_wrong) {
    const CliCase& c = GetParam();
    expectRun(callIn(kFixtures, c.program, c.args), c.expectedFile, c.expectedErr, c.status);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LinesCli, testing::ValuesIn(kCases), kestrova::testing_support::CaseName());

}  // namespace
