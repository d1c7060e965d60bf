// kestrova-form as a user runs it: fixture files in, whole outputs compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "expect_run.hpp"
#include "japanese_locale.hpp"
#include "lib/refusals/refusals.hpp"
#include "run_program.hpp"

namespace {

using kestrova::test::callIn;
using kestrova::test::expectRun;
using kestrova::test::ProgramCall;
using kestrova::test::runProgram;

// The build must define this macro as a string. The cases give bare file names such as
// results.csv, relative to this directory, and the messages expected on standard error repeat
// those names as given, so nothing in the expectations depends on where the source tree lies.
const std::string kFixtures = KESTROVA_FORM_FIXTURES;

// One run of the program and all that it must produce. The fields are filled by position, so a new
// field belongs at the end with a default; otherwise the rows of kCases shift their values into
// the wrong members.
struct CliCase {
    std::string name;
    std::vector<std::string> args;
    std::string expectedFile;  // the whole standard output; empty: none
    std::string expectedErr;   // the whole standard error
    // Refused runs alone leave this at 0. The cases expect 65 when a record is malformed or a
    // whole input is skipped, 66 when a file cannot be opened, and 64 when an option is wrong.
    int status = 0;
    std::string stdinFile = {};  // in the fixture directory; empty: /dev/null
    // GoogleTest finds this through argument-dependent lookup and prints the case's name when a
    // test fails, where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }
};

// Puts the program's prefix before each line and a newline after it, so {"refused as not-run: 1"}
// becomes "kestrova-form: refused as not-run: 1\n". Standard error is compared whole, so the order
// of the lines counts: messages about a single input or record come first, then the counts of
// refusals.
std::string messages(std::initializer_list<std::string> lines) {
    std::string all;
    for (const std::string& l : lines) all += "kestrova-form: " + l + "\n";
    return all;
}

// A usage error, as every program reports one.
std::string usage(const std::string& line) {
    return messages({line}) + "Run with --help for more information.\n";
}

// What results.csv refuses: a run without a horse, one without a date, one
// dated 24/10/28 and one without a time.
const std::string kResultsRefused = messages({"refused as horse-missing: 1", "refused as date-missing: 1",
                                              "refused as date-ambiguous: 1", "refused as time-missing: 1"});

// The closing count of a field's matching.
std::string entries(int byId, int byName, int ambiguous, int noRuns) {
    return messages({"entries: " + std::to_string(byId) + " found by identifier, " + std::to_string(byName) +
                     " by name, " + std::to_string(ambiguous) + " of an ambiguous name, " + std::to_string(noRuns) +
                     " without runs"});
}

const CliCase kCases[] = {
    {"every_horse_in_the_order_met_with_refused_runs_counted", {"results.csv"}, "results.expected", kResultsRefused},
    {"results_from_standard_input", {}, "results.expected", kResultsRefused, 0, "results.csv"},
    {"an_aligned_table_with_the_indices_drawn",
     {"--format", "TEXT", "results.csv"},
     "results_text.expected",
     kResultsRefused},
    {"a_race_card_in_its_order_ranked_with_its_columns_after",
     {"--entries", "card.csv", "results.csv"},
     "card.expected",
     kResultsRefused + entries(0, 3, 0, 1)},
    {"a_race_card_as_an_aligned_table",
     {"--format", "text", "--entries", "card.csv", "results.csv"},
     "card_text.expected",
     kResultsRefused + entries(0, 3, 0, 1)},
    {"japanese_captions",
     {"--japanese", "--entries", "card.csv", "results.csv"},
     "card_japanese.expected",
     kResultsRefused + entries(0, 3, 0, 1)},
    {"horses_named_ranked_by_their_last_run",
     {"--horse", "キタノカゼ", "--horse", "ニシノヤマ", "--horse", "ミナミノソラ", "--rank-by", "last", "results.csv"},
     "horses_by_last.expected",
     kResultsRefused + entries(0, 2, 0, 1)},
    {"only_turf_runs_count", {"--surface", "芝", "results.csv"}, "turf.expected", kResultsRefused},
    {"only_runs_near_the_distance_count",
     {"--distance", "1500", "--within", "100", "results.csv"},
     "near_1600.expected",
     kResultsRefused},
    {"only_runs_since_the_date_count", {"--since", "2024-09-01", "results.csv"}, "since.expected", kResultsRefused},
    {"indices_rounded", {"--decimals", "0", "results.csv"}, "decimals.expected", kResultsRefused},
    // An index the window shows as 46.8000000000001: a table for reading
    // shows one decimal, a CSV the window's text, unless --decimals says.
    {"a_csv_keeps_the_window_text_of_an_index", {"long_indices.csv"}, "long_indices.expected", ""},
    {"an_aligned_table_shows_indices_to_one_decimal",
     {"--format", "text", "long_indices.csv"},
     "long_indices_text.expected",
     ""},
    {"an_aligned_table_keeps_the_decimals_asked_for",
     {"--format", "text", "--decimals", "3", "long_indices.csv"},
     "long_indices_text_3.expected",
     ""},
    // The same date in two files: the file read later holds the later run.
    {"a_run_of_a_later_file_on_the_same_date_is_later",
     {"results.csv", "more_results.csv"},
     "later_file_later.expected",
     kResultsRefused},
    {"a_run_of_an_earlier_file_on_the_same_date_is_earlier",
     {"more_results.csv", "results.csv"},
     "earlier_file_earlier.expected",
     kResultsRefused},
    // Excel on Japanese Windows: CP932, CRLF, 年月日, an identifier that
    // tells two horses of one name apart, and a scratched horse.
    // written back as it came, so that Excel opens the form as it opened the export.
    {"an_excel_export_written_back_in_cp932_with_its_line_ends",
     {"export_cp932.csv"},
     "export_cp932.expected",
     messages({"refused as not-run: 1"})},
    {"an_excel_export_read_and_written_in_cp932_as_told",
     {"--encoding", "cp932", "export_cp932.csv"},
     "export_cp932.expected",
     messages({"refused as not-run: 1"})},
    {"an_excel_export_written_in_utf8_as_told",
     {"--output-encoding", "UTF-8", "export_cp932.csv"},
     "export.expected",
     messages({"refused as not-run: 1"})},
    {"an_excel_export_written_in_utf8_with_a_byte_order_mark",
     {"--bom", "export_cp932.csv"},
     "export_bom.expected",
     messages({"refused as not-run: 1"})},
    {"a_byte_order_mark_for_a_cp932_output_is_a_usage_error",
     {"--output-encoding", "cp932", "--bom", "export_cp932.csv"},
     "",
     usage("--bom: only a UTF-8 output begins with a byte-order mark"),
     64},
    // A card copied from a results site: half-width kana, marks on either
    // side, full-width letters, a debutant.
    {"a_card_finds_each_horse_whatever_its_width_blanks_and_marks",
     {"--entries", "marked_card.tsv", "marked_names.csv"},
     "marked_card.expected",
     entries(0, 5, 0, 1)},
    {"a_name_two_horses_share_takes_neither_and_names_both",
     {"--entries", "same_name_card.csv", "same_name.csv"},
     "same_name_card.expected",
     messages({"ミラクルスター: 2 horses of this name (2018100083, 2022100002); none taken, give the card a horse-id "
               "column"}) +
         entries(0, 1, 1, 0)},
    {"an_identifier_on_the_card_wins_over_its_name",
     {"--entries", "same_name_card_ids.csv", "same_name.csv"},
     "same_name_card_ids.expected",
     entries(1, 0, 0, 1)},
    // Overlapping exports: the same runs, spelled the same or otherwise.
    {"a_file_read_twice_counts_each_run_once",
     {"three_runs.csv", "three_runs.csv"},
     "three_runs.expected",
     messages({"runs read twice, counted once: 4"})},
    {"a_run_spelled_otherwise_in_another_export_counts_once",
     {"three_runs.csv", "three_runs_again.csv"},
     "three_runs_again.expected",
     messages({"runs read twice, counted once: 2"})},
    {"two_times_for_one_run_refuse_every_record_of_it",
     {"three_runs.csv", "three_runs_conflict.csv"},
     "three_runs_conflict.expected",
     messages({"キタノカゼ: 2024-10-28 東京 11: two times for one run; both refused as conflicting-run",
               "refused as conflicting-run: 3"})},
    // The latest run read first and taken back: the course shown is that of
    // the run now latest, read before it or after, from a file or a pipe.
    {"a_conflict_on_the_latest_run_shows_the_course_of_the_run_before",
     {"latest_read_first.csv", "three_runs_conflict.csv"},
     "latest_read_first_conflict.expected",
     messages({"キタノカゼ: 2024-10-28 東京 11: two times for one run; both refused as conflicting-run",
               "refused as conflicting-run: 3"})},
    {"a_conflict_on_the_latest_run_read_from_standard_input_shows_the_course_of_the_run_before",
     {"-", "three_runs_conflict.csv"},
     "latest_read_first_conflict.expected",
     messages({"キタノカゼ: 2024-10-28 東京 11: two times for one run; both refused as conflicting-run",
               "refused as conflicting-run: 3"}),
     0,
     "latest_read_first.csv"},
    // A refused record read twice is one refusal: a run by its horse, date,
    // venue and race however spelt, a record refused before its horse and
    // date are read by its bytes.
    {"refused_records_of_a_file_read_twice_are_counted_once",
     {"results.csv", "results.csv"},
     "results.expected",
     kResultsRefused + messages({"runs read twice, counted once: 7"})},
    {"a_refused_run_spelt_otherwise_counts_once_a_record_without_a_date_each_time",
     {"results.csv", "results_overlap.csv"},
     "results.expected",
     messages({"refused as horse-missing: 1", "refused as date-missing: 2", "refused as date-ambiguous: 1",
               "refused as time-missing: 1"})},
    {"a_malformed_record_read_twice_is_counted_once",
     {"malformed.csv", "malformed.csv"},
     "malformed.expected",
     messages({"malformed.csv:3: malformed record: quoted field not closed before the end of input",
               "malformed.csv:3: malformed record: quoted field not closed before the end of input",
               "refused as malformed-record: 1", "runs read twice, counted once: 1"}),
     65},
    {"an_empty_file_is_an_error_naming_it",
     {"empty.csv", "three_runs.csv"},
     "three_runs.expected",
     messages({"empty.csv: no records"}),
     65},
    {"a_file_of_blank_lines_is_an_error_naming_it",
     {"blank_lines.csv"},
     "header_only.expected",
     messages({"blank_lines.csv: no records"}),
     65},
    {"a_file_of_only_a_header_is_an_error_naming_it",
     {"header_only.csv"},
     "header_only.expected",
     messages({"header_only.csv: only a header"}),
     65},
    {"a_date_in_three_columns", {"date_parts.csv"}, "date_parts.expected", messages({"refused as date-invalid: 1"})},
    // Distances written in full-width digits, in a course or in a distance
    // column, are the metres the filter compares.
    {"a_full_width_course_counts_at_its_distance",
     {"--distance", "1600", "full_width_course.csv"},
     "full_width_near_1600.expected",
     ""},
    {"a_full_width_distance_counts_at_its_distance",
     {"--distance", "1600", "full_width_distance.csv"},
     "full_width_near_1600.expected",
     ""},
    // Two horses named キタノカゼ in the results: the card's identifier picks one.
    {"a_card_entry_is_the_horse_of_its_identifier_before_its_name",
     {"--entries", "card_with_id.csv", "export_cp932.csv"},
     "card_with_id.expected",
     messages({"refused as not-run: 1"}) + entries(1, 0, 0, 0)},
    {"a_card_header_below_a_title_line",
     {"--entries", "card_with_title.csv", "results.csv"},
     "card_with_title.expected",
     kResultsRefused + entries(0, 2, 0, 0)},
    // Where the results name horses by identifier, a run without one is no
    // run of the horse its name might be.
    {"a_run_without_an_identifier_has_no_horse",
     {"history_without_an_id.csv"},
     "history_without_an_id.expected",
     messages({"refused as horse-missing: 1"})},
    {"a_malformed_record_is_counted_and_the_exit_status_says_so",
     {"malformed.csv"},
     "malformed.expected",
     messages({"malformed.csv:3: malformed record: quoted field not closed before the end of input",
               "refused as malformed-record: 1"}),
     65},
    {"a_header_without_a_date_skips_the_input",
     {"no_date.csv", "results.csv"},
     "results.expected",
     messages({"no_date.csv:1: header lacks the column \"date\" (\"日付\")", "no_date.csv:1: input skipped"}) +
         kResultsRefused,
     65},
    {"an_input_that_cannot_be_opened",
     {"no-such-file.csv"},
     "header_only.expected",
     messages({"no-such-file.csv: No such file or directory"}),
     66},
    {"a_card_whose_horses_ran_nowhere_is_no_error",
     {"--horse", "ニシノヤマ", "more_results.csv"},
     "unknown_horse.expected",
     entries(0, 0, 0, 1)},
    {"a_figure_to_rank_by_that_there_is_not",
     {"--rank-by", "fastest", "results.csv"},
     "",
     usage("--rank-by: \"fastest\" is no figure; give best, last or mean3"),
     64},
    {"within_without_a_distance", {"--within", "100", "results.csv"}, "", usage("--within requires --distance"), 64},
    {"an_ambiguous_since_date",
     {"--since", "24/10/28", "results.csv"},
     "",
     usage("--since: \"24/10/28\" is ambiguous; give the year in four digits, as 2024/10/28"),
     64},
    {"a_card_on_standard_input_when_the_results_are_there_too",
     {"--entries", "-"},
     "",
     usage("--entries: standard input holds the results; give the race card as a file"),
     64},
    {"a_jump_race_is_no_surface_to_filter_by",
     {"--surface", "障", "results.csv"},
     "",
     usage("--surface: \"障\" is no surface; give turf or dirt (芝, ダート)"),
     64},
};

// Builds the call without running it, so that a test can still redirect standard input or output
// before handing it to runProgram or expectRun.
ProgramCall callWith(std::vector<std::string> args) {
    return callIn(kFixtures, KESTROVA_FORM_PROGRAM, std::move(args));
}

// Holds no state of its own; it only ties the test body below to the type of its parameter.
class FormCli : public testing::TestWithParam<CliCase> {};

// The single body behind every row of kCases. Output, messages and exit status are checked
// together, so a run that prints the right table but returns the wrong status still fails.
TEST_P(FormCli, writes_the_whole_output_and_says_what_it_refused) {
    const CliCase& c = GetParam();
    ProgramCall call = callWith(c.args);
    // The path is joined to the directory here because it is set on the call itself and not passed
    // among the program's arguments. Rows without a stdinFile keep what callIn set up.
    if (!c.stdinFile.empty()) call.stdinPath = kFixtures + "/" + c.stdinFile;
    expectRun(call, c.expectedFile, c.expectedErr, c.status);
}

// The case name becomes the last part of the test's name. GoogleTest accepts only letters, digits
// and underscores there and wants each name once, so a duplicate or a hyphen in kCases stops the
// test program at registration.
INSTANTIATE_TEST_SUITE_P(Fixtures, FormCli, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CliCase>& param) { return param.param.name; });

TEST(FormCliHelp, names_every_refusal_and_the_exit_statuses) {
    const auto run = runProgram(callWith({"--help"}));
    EXPECT_EQ(run.status, 0);
    for (const auto& r : kestrova::kRefusalTexts)
        EXPECT_NE(run.out.find(std::string(r.name)), std::string::npos) << r.name;
    EXPECT_NE(run.out.find("64 bad usage"), std::string::npos);
    EXPECT_NE(run.out.find("74 the output"), std::string::npos);
}

TEST(FormCliHelp, states_the_projects_version) {
    const auto run = runProgram(callWith({"--version"}));
    EXPECT_EQ(run.status, 0);
    // The version is joined to its neighbours by the compiler, so the macro has to expand to a
    // string literal.
    EXPECT_EQ(run.out, "kestrova-form " KESTROVA_VERSION "\n");
}

// A full disk must not pass for success.
TEST(FormCliOutput, a_write_failure_is_reported) {
    // This input is refused nothing, as its silent run in kCases shows, so the write error is the
    // whole of standard error. With results.csv four refusal counts could stand beside it and
    // break the exact comparison below.
    ProgramCall call = callWith({"more_results.csv"});
    // On Linux this device opens normally and fails each write for lack of space, so the error
    // appears only once output is written out.
    call.stdoutPath = "/dev/full";
    const auto run = runProgram(call);
    EXPECT_EQ(run.status, 74);
#ifdef _WIN32
    EXPECT_EQ(run.err, "kestrova-form: standard output: Broken pipe\n");
#else
    EXPECT_EQ(run.err, "kestrova-form: standard output: No space left on device\n");
#endif
}

TEST_F(JapaneseLocale, gives_the_text_table_japanese_captions_and_counts_refusals_in_japanese) {
    const auto run = runProgram(callWith({"--format", "text", "results.csv"}));
    EXPECT_EQ(run.status, 0);
    // Takes the text before the first pair of blanks, which is the first caption because columns
    // stand at least two blanks apart. Without such a pair, find gives npos, substr returns the
    // whole output and the comparison fails.
    EXPECT_EQ(run.out.substr(0, run.out.find("  ")), "馬名");
    // Looks only for these two counts, wherever they stand among the messages, and prints all of
    // standard error if one is absent.
    EXPECT_NE(run.err.find("除外（タイムなし）: 1 走"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("除外（日付なし）: 1 走"), std::string::npos) << run.err;
}

// The locale translates the captions of the text table but must leave the CSV header alone, so
// that programs reading it by column name work under any language. Only the first cell is
// compared.
TEST_F(JapaneseLocale, keeps_the_csv_header_english_without_japanese) {
    const auto run = runProgram(callWith({"more_results.csv"}));
    EXPECT_EQ(run.out.substr(0, run.out.find(',')), "horse");
}

TEST_F(JapaneseLocale, says_what_an_option_takes_in_japanese) {
    const auto run = runProgram(callWith({"--rank-by", "fastest", "results.csv"}));
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(
        run.err,
        "kestrova-form: --rank-by: 「fastest」は指数の名前ではありません。best、last か mean3 を指定してください\n"
        "詳しくは --help をつけて実行してください。\n");
}

}  // namespace
