// kestrova-par as a user runs it, and its round trip through kestrova-rate.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.hpp"

namespace {

using kestrova::test::ProgramCall;
using kestrova::test::ProgramRun;
using kestrova::test::runProgram;

// Runs kestrova-par as a separate program and judges it by its exit status, standard output and
// standard error. The default table is checked for shape, then turned into input for kestrova-rate
// to confirm each par time against the rating. The parameterised cases after that compare whole
// outputs byte for byte, or look for a message when the usage is refused. The helpers cut the
// output into views and not copies, so a ProgramRun has to be kept in a named variable for as long
// as its lines and fields are in use.
ProgramRun par(std::vector<std::string> args) {
    return runProgram({KESTROVA_PAR_PROGRAM, std::move(args), "/", "/dev/null", ""});
}

// Empty parts are kept, so a row that ends in a comma still yields its last, empty field: "a,,b,"
// gives "a", "", "b" and "". An empty text gives one empty part. The parts point into the caller's
// text.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        parts.push_back(text.substr(0, at));
    }
    parts.push_back(text);
    return parts;
}

// One final newline is dropped first, because split would otherwise add an empty last line and put
// the row counts out by one. A second newline at the end would still show up as an empty line.
std::vector<std::string_view> linesOf(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    return split(text, '\n');
}

// The whole text must be one number: from_chars skips no leading space, and the check on its end
// pointer catches anything left over. A bad text is recorded as a failure without stopping the
// test, and the caller goes on with 0 or with the part that did parse.
double numberOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) ADD_FAILURE() << "no number: " << text;
    return value;
}

// Reads by fixed position, so the minutes must be one digit and the seconds two: "1:10.8" gives
// 600 + 100 + 8 = 708. An empty time, as an unreachable row has, makes substr throw, so callers
// pass only rows that hold a time.
int tenthsOf(std::string_view clock) {  // m:ss.t
    return static_cast<int>(numberOf(clock.substr(0, 1)) * 600 + numberOf(clock.substr(2, 2)) * 10 +
                            numberOf(clock.substr(5, 1)));
}

constexpr std::string_view kHeader = "venue,surface,going,distance,index,time,seconds,note";

TEST(DefaultTable, has_every_course_distance_and_index) {
    const ProgramRun run = par({});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = linesOf(run.out);
    // The header and 11200 rows: ten venues, two surfaces, four goings, 28 distances and five
    // indices. This is an ASSERT because the lines below index into the result.
    ASSERT_EQ(lines.size(), 1u + 10 * 2 * 4 * 28 * 5);
    EXPECT_EQ(lines[0], kHeader);
    EXPECT_EQ(lines[1], "京都,turf,良,1000,80,0:58.1,58.1,");
    // Only the start of the last row is compared, so its time is left open. Together with the
    // first row it pins the order: the venue changes slowest and the index fastest.
    EXPECT_EQ(lines.back().substr(0, std::string_view("新潟,dirt,不良,3600,120,").size()), "新潟,dirt,不良,3600,120,");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = split(lines[i], ',');
        // Guards the reads of f[5] to f[7] below, which would run past the vector on a short row.
        ASSERT_EQ(f.size(), 8u) << lines[i];
        EXPECT_EQ(f[7], "") << lines[i];  // every default row has a time in range
        // The two time columns must agree: 0:58.1 and 58.1 both come to 581 tenths. The 0.5 rounds
        // to the nearest tenth, since the cast alone would cut a product just under a whole number
        // down by one.
        EXPECT_EQ(tenthsOf(f[5]), static_cast<int>(numberOf(f[6]) * 10 + 0.5)) << lines[i];
    }
}

// The heart of it: kestrova-rate, fed each row's time and one tenth slower,
// rates the first at the index or higher and the second lower.
TEST(RoundTrip, every_default_row_through_kestrova_rate) {
    const ProgramRun table = par({});
    ASSERT_EQ(table.status, 0) << table.err;
    const auto rows = linesOf(table.out);
    std::string input = "venue,going,surface,distance,minutes,seconds,tenths\n";
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto f = split(rows[i], ',');
        const int t = tenthsOf(f[5]);
        // Two input lines for each row, the par time first. The checks at the end of the test find
        // the results by this order.
        for (const int tenths : {t, t + 1}) {
            // The input has the going before the surface, the other way round from the table,
            // hence f[2] before f[1].
            input.append(f[0]).append(",").append(f[2]).append(",").append(f[1]).append(",").append(f[3]);
            // The time is split again from the total of tenths, so that one tenth slower carries
            // properly: 599 is 0, 59 and 9, and 600 is 1, 0 and 0.
            input.append(",").append(std::to_string(tenths / 600)).append(",");
            input.append(std::to_string(tenths / 10 % 60)).append(",").append(std::to_string(tenths % 10)).append("\n");
        }
    }
    const std::string path = KESTROVA_TEST_SCRATCH_DIR "/round-trip.csv";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before kestrova-rate opens it.
    std::ofstream(path, std::ios::binary) << input;
    const ProgramRun rated = runProgram({KESTROVA_RATE_PROGRAM, {path}, "/", "/dev/null", ""});
    // Removed before the first ASSERT on the result, which would leave the test early and the file
    // behind.
    std::remove(path.c_str());
    ASSERT_EQ(rated.status, 0) << rated.err;
    const auto out = linesOf(rated.out);
    // The header and two results for each table row. Without this the indexing below could run
    // past the end.
    ASSERT_EQ(out.size(), 1 + 2 * (rows.size() - 1));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double index = numberOf(split(rows[i], ',')[4]);
        const auto atPar = split(out[2 * i - 1], ',');
        const auto slower = split(out[2 * i], ',');
        // The seven input columns come back with two added, and the first of those, at 7, is the
        // index compared below.
        ASSERT_EQ(atPar.size(), 9u) << out[2 * i - 1];
        ASSERT_EQ(slower.size(), 9u) << out[2 * i];
        // At least, not equal: times move in whole tenths, so the slowest time that reaches an
        // index often rates somewhat above it.
        EXPECT_GE(numberOf(atPar[7]), index) << rows[i] << " rated " << out[2 * i - 1];
        EXPECT_LT(numberOf(slower[7]), index) << rows[i] << " one tenth slower rated " << out[2 * i];
    }
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique in the suite. The expected text is the complete output with its final
// newline.
struct Output {
    const char* name;
    std::vector<std::string> args;
    std::string expected;
};

class WritesTable : public ::testing::TestWithParam<Output> {};

TEST_P(WritesTable, as_expected) {
    const ProgramRun run = par(GetParam().args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, GetParam().expected);
}

// An option may be repeated or hold a list, and the text form shows its values in ascending order:
// the distances 1000-1200/100,1150 become 1000, 1100, 1150 and 1200, and the indices 1000,80,100
// become 80, 100 and 1000. An index too high for any time leaves both time fields empty, while one
// as low as -2000 gets the slowest time, 5:59.9. Neither is an error, so the status stays 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, WritesTable,
    ::testing::Values(
        // Venue and going as the table names them, whichever alias was given.
        Output{"aliases",
               {"--venue", "Tokyo", "--venue", "1回中山2日", "--surface", "ダ", "--going", "稍", "--going", "MUDDY",
                "--distance", "1200", "--index", "100"},
               "venue,surface,going,distance,index,time,seconds,note\n"
               "東京,dirt,稍重,1200,100,1:10.8,70.8,\n東京,dirt,重,1200,100,1:10.5,70.5,\n"
               "中山,dirt,稍重,1200,100,1:10.7,70.7,\n中山,dirt,重,1200,100,1:10.5,70.5,\n"},
        Output{"commas_in_an_option",
               {"--venue", "京都,阪神", "--surface", "turf", "--going", "良", "--distance", "2000", "--index", "88.5"},
               "venue,surface,going,distance,index,time,seconds,note\n"
               "京都,turf,良,2000,88.5,2:00.3,120.3,\n阪神,turf,良,2000,88.5,2:01.6,121.6,\n"},
        Output{"notes",
               {"--venue", "京都", "--surface", "芝", "--going", "良", "--distance", "2000", "--index",
                "-2000,-1109.5,1000"},
               "venue,surface,going,distance,index,time,seconds,note\n"
               "京都,turf,良,2000,-2000,5:59.9,359.9,at-limit\n京都,turf,良,2000,-1109.5,5:59.9,359.9,at-limit\n"
               "京都,turf,良,2000,1000,,,unreachable\n"},
        Output{"japanese",
               {"--japanese", "--venue", "京都", "--going", "良", "--distance", "1600", "--index", "98.5"},
               "開催地,芝・ダート,馬場状態,距離,スピード指数,タイム,秒,備考\n"
               "京都,芝,良,1600,98.5,1:32.8,92.8,\n京都,ダート,良,1600,98.5,1:37.3,97.3,\n"},
        // With --japanese the notes are Japanese too.
        Output{"japanese_notes",
               {"--japanese", "--venue", "京都", "--surface", "芝", "--going", "良", "--distance", "2000", "--index",
                "-2000,1000"},
               "開催地,芝・ダート,馬場状態,距離,スピード指数,タイム,秒,備考\n"
               "京都,芝,良,2000,-2000,5:59.9,359.9,上限\n京都,芝,良,2000,1000,,,到達不能\n"},
        // Full-width digits and marks, as a Japanese input method types them.
        Output{"full_width_digits",
               {"--venue", "京都", "--surface", "芝", "--going", "良", "--distance",
                "１０００－１２００／２００，２０００", "--index", "８８．５"},
               "venue,surface,going,distance,index,time,seconds,note\n"
               "京都,turf,良,1000,88.5,0:57.2,57.2,\n京都,turf,良,1200,88.5,1:09.4,69.4,\n"
               "京都,turf,良,2000,88.5,2:00.3,120.3,\n"},
        Output{"format_in_capitals",
               {"--format", "CSV", "--venue", "京都", "--surface", "芝", "--going", "良", "--distance", "2000",
                "--index", "88.5"},
               "venue,surface,going,distance,index,time,seconds,note\n京都,turf,良,2000,88.5,2:00.3,120.3,\n"},
        Output{"cp932",
               {"--encoding", "cp932", "--japanese", "--venue", "京都", "--going", "良", "--distance", "1600",
                "--index", "98.5"},
               "\x8a\x4a\x8d\xc3\x92\x6e,\x8e\xc5\x81\x45\x83\x5f\x81\x5b\x83\x67,\x94\x6e\x8f\xea\x8f\xf3\x91\xd4,"
               "\x8b\x97\x97\xa3,\x83\x58\x83\x73\x81\x5b\x83\x68\x8e\x77\x90\x94,\x83\x5e\x83\x43\x83\x80,"
               "\x95\x62,\x94\xf5\x8d\x6c\n"
               "\x8b\x9e\x93\x73,\x8e\xc5,\x97\xc7,1600,98.5,1:32.8,92.8,\n"
               "\x8b\x9e\x93\x73,\x83\x5f\x81\x5b\x83\x67,\x97\xc7,1600,98.5,1:37.3,97.3,\n"},
        Output{"text",
               {"--format", "text", "--venue", "京都", "--surface", "turf", "--going", "良,不良", "--distance",
                "1000-1200/100,1150", "--index", "1000,80,100"},
               "京都 turf 良\n"
               "distance    80.0   100.0       1000.0\n"
               "    1000  0:58.1  0:56.1  unreachable\n"
               "    1100  1:04.2  1:02.0  unreachable\n"
               "    1150  1:07.3  1:05.0  unreachable\n"
               "    1200  1:10.4  1:08.0  unreachable\n"
               "\n"
               "京都 turf 不良\n"
               "distance    80.0   100.0       1000.0\n"
               "    1000  0:58.5  0:56.5  unreachable\n"
               "    1100  1:04.7  1:02.5  unreachable\n"
               "    1150  1:07.9  1:05.6  unreachable\n"
               "    1200  1:11.1  1:08.7  unreachable\n"},
        Output{"text_japanese",
               {"--format", "text", "--japanese", "--venue", "東京", "--surface", "dirt", "--going", "重", "--distance",
                "1600", "--index", "93.1"},
               "東京 ダート 重\n"
               "距離    93.1\n"
               "1600  1:37.2\n"},
        Output{"text_in_mixed_case_with_japanese_notes",
               {"--format", "Text", "--japanese", "--venue", "京都", "--surface", "芝", "--going", "良", "--distance",
                "2000", "--index", "-2000,100,1000"},
               "京都 芝 良\n"
               "距離  -2000.0   100.0    1000.0\n"
               "2000     上限  1:58.0  到達不能\n"}),
    [](const ::testing::TestParamInfo<Output>& p) { return std::string(p.param.name); });

// A case looks for part of the message only. Where it gives little more than the option's name,
// the rest of the wording can change without breaking the test.
struct BadUsage {
    const char* name;
    std::vector<std::string> args;
    std::string_view says;  // stderr holds this
};

class RefusesUsage : public ::testing::TestWithParam<BadUsage> {};

TEST_P(RefusesUsage, with_status_64_a_message_and_nothing_on_standard_output) {
    const ProgramRun run = par(GetParam().args);
    // 64 is EX_USAGE of sysexits.h, which keeps a wrong command line apart from the failed write
    // that ends with 74.
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
}

// Each case has a single fault and leaves the other options out, so the message can only come from
// that fault. A distance is quoted after its full-width characters are made plain, "１６００ｍ" as
// "1600m", while a format is quoted as typed.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusesUsage,
    ::testing::Values(BadUsage{"other_course", {"--venue", "大井"}, "--venue: \"大井\" is none of the ten venues"},
                      BadUsage{"jump", {"--surface", "障"}, "--surface: \"障\" is a jump race"},
                      BadUsage{"going", {"--going", "稍々重"}, "--going: \"稍々重\""},
                      BadUsage{"distance", {"--distance", "1600m"}, "--distance: "},
                      BadUsage{"distance_fraction", {"--distance", "1600.5"}, "--distance: 1600.5"},
                      BadUsage{"index", {"--index", "inf"}, "--index: "},
                      BadUsage{"format", {"--format", "html"}, "--format: \"html\" is no format; give csv or text"},
                      BadUsage{"format_in_full_width", {"--format", "ｔｅｘｔ"}, "--format: \"ｔｅｘｔ\""},
                      BadUsage{"full_width_metres", {"--distance", "１６００ｍ"}, "--distance: \"1600m\""},
                      BadUsage{"encoding", {"--encoding", "latin1"}, "--encoding: \"latin1\""},
                      BadUsage{"unknown_option", {"--bogus"}, "--bogus"},
                      BadUsage{"missing_value", {"--distance"}, "--distance"},
                      BadUsage{"stray_argument", {"1600"}, "1600"}),
    [](const ::testing::TestParamInfo<BadUsage>& p) { return std::string(p.param.name); });

TEST(Help, shows_the_options_and_the_definition) {
    const ProgramRun run = par({"--help"});
    EXPECT_EQ(run.status, 0);
    // Looks for the options, both notes and a sample range, not the full text, so the help can be
    // reworded freely.
    for (const char* part : {"--venue", "--surface", "--going", "--distance", "--index", "--japanese", "--encoding",
                             "--format", "--version", "unreachable", "at-limit", "1000-2400/200"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

TEST(Version, is_the_projects) {
    const ProgramRun run = par({"--version"});
    EXPECT_EQ(run.status, 0);
    // The literals are joined at compile time, so KESTROVA_VERSION has to be defined as a quoted
    // string.
    EXPECT_EQ(run.out, "kestrova-par " KESTROVA_VERSION "\n");
}

TEST(Output, that_cannot_be_written_is_status_74) {
    // Calls runProgram directly because par leaves the last field empty. On Linux each write to
    // /dev/full fails for lack of space, and 74 is EX_IOERR of sysexits.h.
    const ProgramRun run = runProgram({KESTROVA_PAR_PROGRAM, {}, "/", "/dev/null", "/dev/full"});
    EXPECT_EQ(run.status, 74);
    EXPECT_NE(run.err.find("standard output"), std::string::npos) << run.err;
}

}  // namespace
