// What the programs say, in the language of the user: Japanese under a
// Japanese locale (a Japanese UI language on Windows), English under any
// other. CTest runs this twice, KESTROVA_TEST_LANGUAGE saying which.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.hpp"

namespace {

using kestrova::test::ProgramRun;
using kestrova::test::runProgram;

// Runs the command-line programs as child processes and checks that what they print is in the
// language the run was started for. Rows of Said pair an English fragment with its Japanese
// counterpart; the one test body starts the row's program, compares the exit status, picks the
// stream to search and then looks for one fragment and for the absence of the other. japanese()
// decides which is which from the environment, and an unset variable or a value other than exactly
// "ja" means English. The same rows therefore serve both runs, and a new message needs one row
// with both texts.
bool japanese() {
    const char* language = std::getenv("KESTROVA_TEST_LANGUAGE");
    return language && std::string_view(language) == "ja";
}

// Rows fill this struct by position, so the order of the fields is part of every table below. A
// new field belongs at the end with a default, as the last two have, or the existing rows would
// shift or stop compiling.
struct Said {
    const char* name;
    const char* program;
    std::vector<std::string> args;
    // The expected exit status, which also selects the stream that is searched. In the rows, 0
    // goes with help, 64 with a bad command line, 65 with input whose content is refused and 66
    // with a file that cannot be opened.
    int status;
    std::string_view english;   // on standard error, or on standard output with status 0
    std::string_view japanese;  // the same message in Japanese
    // Reading the null device gives end of input at once, so a program that turns to standard
    // input cannot wait for a terminal.
    std::string stdinPath = "/dev/null";
    std::string stdoutPath = {};  // empty: a scratch file
    // GoogleTest finds this by argument-dependent lookup and calls it when it prints a parameter,
    // so a failure shows the row's name instead of a dump of the struct.
    friend void PrintTo(const Said& s, std::ostream* os) { *os << s.name; }
};

// One suite serves all the programs: the program is a field of the row, so the fixture needs no
// state of its own.
class SaysInTheUsersLanguage : public ::testing::TestWithParam<Said> {};

TEST_P(SaysInTheUsersLanguage, the_message) {
    const Said& s = GetParam();
    // The fixtures directory goes along with each run, and rows such as malformed.csv name their
    // input without a path. A row's own stdinPath is spelled out in full instead.
    const ProgramRun run = runProgram({s.program, s.args, KESTROVA_RATE_FIXTURES, s.stdinPath, s.stdoutPath});
    // An EXPECT, not an ASSERT, so that the text is still checked after a wrong status; standard
    // error is added because it usually tells why the program stopped.
    EXPECT_EQ(run.status, s.status) << run.err;
    // The stream follows the status the row expects, not the one the program returned. If --help
    // failed with 64, this would still search standard output, and the text check would fail along
    // with the status check.
    const std::string& said = s.status == 0 ? run.out : run.err;
    const std::string_view wanted = japanese() ? s.japanese : s.english;
    const std::string_view other = japanese() ? s.english : s.japanese;
    EXPECT_NE(said.find(wanted), std::string::npos) << said;
    // Finding the wanted text is not enough, since a program that printed both languages would
    // pass. For this check a row's fragments must be specific to their language: the English help
    // quotes 到達不能 and 上限 itself, so the Japanese fragment of that row takes in the words around
    // them.
    EXPECT_EQ(said.find(other), std::string::npos) << said;
}

// The build supplies these macros as string literals, the paths of the programs under test. They
// stay plain pointers to fit Said::program.
constexpr const char* kPar = KESTROVA_PAR_PROGRAM;
constexpr const char* kRate = KESTROVA_RATE_PROGRAM;
constexpr const char* kLines = KESTROVA_LINES_PROGRAM;
constexpr const char* kForm = KESTROVA_FORM_PROGRAM;
// A std::string, unlike the constants above, so that a row can append a file name to it with +.
const std::string kFixtures = KESTROVA_RATE_FIXTURES;

// The prefix keeps the suites apart: "help" is a row name in three of them, and the full test
// names differ only by KestrovaPar, KestrovaLines or KestrovaRate. Within one suite a name must be
// unique and made of letters, digits and underscores, because the lambda hands it to GoogleTest
// unchanged. Several rows run the same --help and look at different parts of its output: the
// description, the labels, an option's text.
INSTANTIATE_TEST_SUITE_P(
    KestrovaPar, SaysInTheUsersLanguage,
    ::testing::Values(
        Said{"help", kPar, {"--help"}, 0, "Writes par times: for each course", "基準タイムを書き出します。"},
        Said{"help_labels", kPar, {"--help"}, 0, "Usage: kestrova-par [OPTIONS]", "使い方: kestrova-par [オプション]"},
        Said{"help_of_an_option",
             kPar,
             {"--help"},
             0,
             "Print this help message and exit",
             "このヘルプを表示して終了する"},
        Said{"help_names_the_japanese_notes",
             kPar,
             {"--help"},
             0,
             "with --japanese it says 到達不能 and 上限",
             "--japanese では 到達不能、上限 と書きます"},
        Said{"venue",
             kPar,
             {"--venue", "大井"},
             64,
             "--venue: \"大井\" is none of the ten venues",
             "--venue: 「大井」は 10 の開催地のどれでもありません"},
        Said{"list",
             kPar,
             {"--index", "80-120"},
             64,
             "--index: the range \"80-120\" lacks its step (/STEP); give",
             "--index: 範囲 \"80-120\" に刻み（/刻み）がありません。"},
        Said{"format",
             kPar,
             {"--format", "html"},
             64,
             "--format: \"html\" is no format; give csv or text",
             "--format: 「html」という形式はありません。"},
        // CLI11's own messages, and the line it adds to each.
        Said{"unknown_option",
             kPar,
             {"--bogus"},
             64,
             "The following argument was not expected: --bogus",
             "この引数は使えません: --bogus"},
        Said{"missing_value",
             kPar,
             {"--distance"},
             64,
             "--distance: 1 required LIST missing",
             "--distance: LIST が 1 個必要ですが、ありません"},
        Said{"see_help",
             kPar,
             {"1600"},
             64,
             "Run with --help for more information.",
             "詳しくは --help をつけて実行してください。"}),
    [](const ::testing::TestParamInfo<Said>& p) { return std::string(p.param.name); });

// The prefix is just a label; the program that runs is the one in the row. The last row here
// starts kRate, because --replace-builtin is checked there, though its message is about the option
// that names a file of lines.
INSTANTIATE_TEST_SUITE_P(
    KestrovaLines, SaysInTheUsersLanguage,
    ::testing::Values(Said{"help", kLines, {"--help"}, 0, "Fits standard-pace lines", "1 シーズンの成績から基準線"},
                      Said{"help_of_the_output",
                           kLines,
                           {"--help"},
                           0,
                           "residual-sd is how far a race's pace strays from the line",
                           "residual-sd はレースのペースが線からどれだけ外れるか"},
                      Said{"date",
                           kLines,
                           {"--since", "yesterday"},
                           64,
                           "--since: \"yesterday\" is no date",
                           "--since: 「yesterday」は日付ではありません"},
                      Said{"replace_without_lines",
                           kRate,
                           {"--replace-builtin"},
                           64,
                           "--replace-builtin requires --lines",
                           "--replace-builtin には --lines も必要です"}),
    [](const ::testing::TestParamInfo<Said>& p) { return std::string(p.param.name); });

// The rows go through the places a message can come from: the help text, the reading of the CSV,
// the option checks and the system's reason for a failed open. Messages about input begin with the
// file's name, and with a line number where a line is at fault, as in malformed.csv:6. With no
// file argument the name is itself translated, "standard input" or "標準入力", which is why that row
// passes its file through stdinPath.
INSTANTIATE_TEST_SUITE_P(
    KestrovaRate, SaysInTheUsersLanguage,
    ::testing::Values(Said{"help",
                           kRate,
                           {"--help"},
                           0,
                           "Rates the time of every race in CSV input",
                           "CSV の入力のすべてのレースのタイムをスピード指数で評価し"},
                      Said{"help_of_an_option",
                           kRate,
                           {"--help"},
                           0,
                           "write the refusal column in Japanese",
                           "refusal の列を日本語で書く"},
                      // The refusal list comes from the table of refusals, each meaning translated.
                      Said{"help_refusal_meanings",
                           kRate,
                           {"--help"},
                           0,
                           "scratched, excluded or did not finish",
                           "出走取消・競走除外・競走中止"},
                      Said{"help_examples",
                           kRate,
                           {"--help"},
                           0,
                           "An Excel file saved on Japanese Windows",
                           "日本語の Windows の Excel で保存したファイル"},
                      Said{"missing_column_on_standard_input",
                           kRate,
                           {},
                           65,
                           "standard input:1: header lacks the column \"distance\"",
                           "標準入力:1: 見出しに列 \"distance\" (\"距離\") がありません",
                           kFixtures + "/missing_column.csv"},
                      Said{"malformed_record",
                           kRate,
                           {"malformed.csv"},
                           65,
                           "malformed.csv:6: malformed record: text after a closing quote",
                           "malformed.csv:6: 形式の誤ったレコード: 閉じた引用符のあとに文字があります"},
                      Said{"bytes_not_in_the_encoding",
                           kRate,
                           {"--encoding", "cp932", "cp932_bad_byte.csv"},
                           65,
                           "cp932_bad_byte.csv:3: bytes that are not CP932 (Shift_JIS)",
                           "cp932_bad_byte.csv:3: CP932（Shift_JIS）でないバイトがあります"},
                      Said{"column_choice",
                           kRate,
                           {"--column", "foo"},
                           64,
                           "kestrova-rate: --column takes QUANTITY=HEADER",
                           "kestrova-rate: --column は 量=見出し の形で"},
                      // A check's own message inside CLI11's, and CLI11's validators.
                      Said{"encoding",
                           kRate,
                           {"--encoding", "latin1"},
                           64,
                           "--encoding: \"latin1\" is no encoding; give utf-8 or cp932",
                           "--encoding: 「latin1」という文字コードはありません"},
                      Said{"decimals",
                           kRate,
                           {"--decimals", "7"},
                           64,
                           "--decimals: Value 7 not in range 0 to 3",
                           "--decimals: 7 は 0～3 の範囲にありません"},
                      Said{"delimiter",
                           kRate,
                           {"--delimiter", "semicolon"},
                           64,
                           "--delimiter: \"semicolon\" is no delimiter; give comma or tab",
                           "--delimiter: 「semicolon」は区切りではありません"},
                      Said{"options_that_exclude_each_other",
                           kRate,
                           {"--course", "芝1600", "--surface", "芝"},
                           64,
                           "--surface excludes --course",
                           "--surface と --course は一緒に使えません"},
                      // The system's reason for a failed open, not the C library's English.
                      Said{"input_that_is_not_there",
                           kRate,
                           {"no-such-file.csv"},
                           66,
                           "no-such-file.csv: No such file or directory",
                           "no-such-file.csv: ファイルもディレクトリもありません"}),
    [](const ::testing::TestParamInfo<Said>& p) { return std::string(p.param.name); });

// Both rows expect the same text and status by two routes, the results given as an argument and
// the race card given to --entries, so a missing file must be reported alike whichever way it was
// named.
INSTANTIATE_TEST_SUITE_P(KestrovaForm, SaysInTheUsersLanguage,
                         ::testing::Values(Said{"results_that_are_not_there",
                                                kForm,
                                                {"no-such-file.csv"},
                                                66,
                                                "no-such-file.csv: No such file or directory",
                                                "no-such-file.csv: ファイルもディレクトリもありません"},
                                           Said{"race_card_that_is_not_there",
                                                kForm,
                                                {"--entries", "no-such-file.csv"},
                                                66,
                                                "no-such-file.csv: No such file or directory",
                                                "no-such-file.csv: ファイルもディレクトリもありません"}),
                         [](const ::testing::TestParamInfo<Said>& p) { return std::string(p.param.name); });

}  // namespace
