// kestrova-rate as a user runs it: fixture files in, whole outputs compared.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "expect_run.hpp"
#include "lib/refusals/refusals.hpp"
#include "run_program.hpp"

namespace {

using kestrova::test::callIn;
using kestrova::test::expectRun;
using kestrova::test::ProgramCall;
using kestrova::test::runProgram;

// The fixture directory, from a macro set outside this source. The table's rows give bare file
// names, so the program's messages quote bare names too, and no expected text depends on where the
// source tree lies.
const std::string kFixtures = KESTROVA_RATE_FIXTURES;

// One run of the program and all that it must leave behind. Output, messages and status are
// compared together, so a row whose input is only partly rated states both what is still written
// and what is complained about.
struct CliCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // ASCII letters, digits and underscores, or GoogleTest refuses to register the suite.
    const char* name;
    std::vector<std::string> args;
    std::string stdinFile;     // in the fixture directory; empty: /dev/null
    std::string expectedFile;  // the whole standard output; empty: no output
    std::string expectedErr;   // the whole standard error
    // 0 also covers records that are refused with a reason in the output, as in
    // UnknownNamesRefused. 64 is a command line that cannot be used, 65 bad input data, 66 an
    // input that cannot be opened or read. When 65 and 66 both apply, 66 wins:
    // MissingFileOutranksDataError has one input of each kind.
    int status;
    // Last and defaulted, so that a row reading a plain file can leave it out. A row that sets it
    // must name a stdinFile as well, since that is what goes through the pipe.
    bool piped = false;  // standard input through a pipe, which cannot seek
};

// Builds the expected standard error from bare messages, each with the program's prefix and its
// own line feed: messages({"a", "b"}) gives "kestrova-rate: a\nkestrova-rate: b\n". Complaints of
// the option parser, such as that for an unknown option, carry no prefix, so their rows spell out
// the whole text instead.
std::string messages(std::initializer_list<std::string> lines) {
    std::string all;
    for (const std::string& l : lines) all += "kestrova-rate: " + l + "\n";
    return all;
}

// A usage error, as every program reports one.
std::string usage(const std::string& line) {
    return messages({line}) + "Run with --help for more information.\n";
}

const CliCase kCases[] = {
    {"JapaneseCaptions", {"japanese.csv"}, "", "japanese.expected", "", 0},
    {"EnglishNamesOtherOrderExtraColumns", {"english.csv"}, "", "english.expected", "", 0},
    {"QuotingAndLineBreaksInFields", {"quoting.csv"}, "", "quoting.expected", "", 0},
    {"ByteOrderMarkAndCrlf", {"bom_crlf.csv"}, "", "bom_crlf.expected", "", 0},
    {"NeitherUtf8NorCp932IsSkippedWhole",
     {"invalid_utf8.csv", "japanese.csv"},
     "",
     "japanese.expected",
     messages({"invalid_utf8.csv:2: bytes that are neither UTF-8 nor CP932 (Shift_JIS); input skipped"}),
     65},
    {"EveryRefusal", {"refusals.csv"}, "", "refusals.expected", "", 0},
    // Excel on a Japanese system: CP932, CRLF, a quote inside a name, half-width
    // katakana, short goings, unknown names and a blank last line.
    {"ExcelShiftJis", {"excel_cp932.csv"}, "", "excel_cp932.expected", "", 0},
    {"ExcelShiftJisForced", {"--encoding", "CP932", "excel_cp932.csv"}, "", "excel_cp932.expected", "", 0},
    {"ExcelShiftJisThroughAPipe", {}, "excel_cp932.csv", "excel_cp932.expected", "", 0, true},
    {"OutputInTheFirstInputsEncoding",
     {"excel_cp932.csv", "more_excel.csv"},
     "",
     "excel_then_utf8.expected",
     messages({"more_excel.csv:2: characters that CP932 cannot hold, written as \"?\""}),
     65},
    {"Cp932FileWithAStrayByteIsSkippedWhole",
     {"cp932_bad_byte.csv"},
     "",
     "",
     messages({"cp932_bad_byte.csv:3: bytes that are neither UTF-8 nor CP932 (Shift_JIS); input skipped"}),
     65},
    {"ForcedCp932RefusesOnlyTheRecordWithTheStrayByte",
     {"--encoding", "cp932", "cp932_bad_byte.csv"},
     "",
     "cp932_bad_byte_forced.expected",
     messages({"cp932_bad_byte.csv:3: bytes that are not CP932 (Shift_JIS)"}),
     65},
    {"Cp932ConvertedForUtf8Output", {"more_excel.csv", "excel_cp932.csv"}, "", "utf8_then_excel.expected", "", 0},
    {"CourseAndTimeExportWithMark", {"export_course_time.csv"}, "", "export_course_time.expected", "", 0},
    {"EnglishNamesAndTerms", {"english_export.csv"}, "", "english_export.expected", "", 0},
    {"CourseInTheDistanceColumn", {"course_in_distance.csv"}, "", "course_in_distance.expected", "", 0},
    {"UnknownNamesRefused", {"unknown_names.csv"}, "", "unknown_names.expected", "", 0},
    {"UnknownNamesOnTheWindowsFallback",
     {"--window-fallback", "unknown_names.csv"},
     "",
     "unknown_names_fallback.expected",
     "",
     0},
    {"RatedColumnsReplacedInPlace", {"rated_middle.csv"}, "", "rated_middle.expected", "", 0},
    {"RatedFileRatesToItself", {"japanese.expected"}, "", "japanese.expected", "", 0},
    {"CourseAndDistanceBothGiven",
     {"course_and_distance.csv"},
     "",
     "",
     messages({"course_and_distance.csv:1: header gives the same quantity twice, in \"コース\" and \"距離\""}),
     65},
    {"TimeAndMinutesBothGiven",
     {"time_and_minutes.csv"},
     "",
     "",
     messages({"time_and_minutes.csv:1: header gives the same quantity twice, in \"Time\" and \"Minutes\""}),
     65},
    {"UnknownEncoding",
     {"--encoding", "latin1", "japanese.csv"},
     "",
     "",
     usage("--encoding: \"latin1\" is no encoding; give utf-8 or cp932"),
     64},
    {"MalformedRecordsNamedByLine",
     {"malformed.csv"},
     "",
     "malformed.expected",
     messages({"malformed.csv:6: malformed record: text after a closing quote",
               "malformed.csv:8: malformed record: quoted field not closed before the end of input"}),
     65},
    {"StandardInputWhenNoFile", {}, "japanese.csv", "japanese.expected", "", 0},
    {"DashIsStandardInput", {"-"}, "japanese.csv", "japanese.expected", "", 0},
    // Binary standard input: a CR LF must reach the reader as it is.
    {"CrlfOnStandardInput", {}, "bom_crlf.csv", "bom_crlf.expected", "", 0},
    // File names beyond ASCII, opened and reported in UTF-8 (on Windows
    // through the wide command line and the wide file calls).
    {"FileNamedInJapanese", {"日本語の名前.csv"}, "", "japanese.expected", "", 0},
    {"MissingFileNamedInJapanese", {"無い.csv"}, "", "", messages({"無い.csv: No such file or directory"}), 66},
    {"MissingFileNameWithSpaces",
     {"no such file.csv"},
     "",
     "",
     messages({"no such file.csv: No such file or directory"}),
     66},
    {"SeveralFilesOneHeader", {"japanese.csv", "more_japanese.csv"}, "", "japanese_then_more.expected", "", 0},
    {"StandardInputAmongFiles", {"japanese.csv", "-"}, "more_japanese.csv", "japanese_then_more.expected", "", 0},
    {"LaterFileWithOtherHeaderIsSkipped",
     {"japanese.csv", "english.csv", "more_japanese.csv"},
     "",
     "japanese_then_more.expected",
     messages({"english.csv:1: header differs from that of the first input; input skipped"}),
     65},
    {"MissingFileOthersStillRated",
     {"japanese.csv", "no-such-file.csv", "more_japanese.csv"},
     "",
     "japanese_then_more.expected",
     messages({"no-such-file.csv: No such file or directory"}),
     66},
    {"DirectoryCannotBeRead", {"."}, "", "", messages({".: Is a directory"}), 66},
    // An input of no records is an export gone wrong: said, and exit 65.
    {"EmptyInput", {"empty.csv"}, "", "", messages({"empty.csv: no records"}), 65},
    {"EmptyStandardInput", {}, "", "", messages({"standard input: no records"}), 65},
    {"ByteOrderMarkOnly", {"bom_only.csv"}, "", "", messages({"bom_only.csv: no records"}), 65},
    {"HeaderOnly", {"header_only.csv"}, "", "header_only.expected", messages({"header_only.csv: only a header"}), 65},
    {"EmptyFileDoesNotSetTheHeader",
     {"empty.csv", "japanese.csv"},
     "",
     "japanese.expected",
     messages({"empty.csv: no records"}),
     65},
    {"MissingColumnNamed",
     {"missing_column.csv"},
     "",
     "",
     messages({"missing_column.csv:1: header lacks the column \"distance\" (\"距離\")"}),
     65},
    {"ColumnNamedTwice",
     {"doubled_column.csv"},
     "",
     "",
     messages({"doubled_column.csv:1: header names the venue twice, in \"venue\" and \"開催地\"; pick one with "
               "--column venue=venue"}),
     65},
    {"MalformedHeader",
     {"malformed_header.csv"},
     "",
     "",
     messages({"malformed_header.csv:1: malformed record: text after a closing quote in the header; "
               "input skipped"}),
     65},
    {"HeaderErrorThenGoodFile",
     {"missing_column.csv", "japanese.csv"},
     "",
     "japanese.expected",
     messages({"missing_column.csv:1: header lacks the column \"distance\" (\"距離\")"}),
     65},
    {"MissingFileOutranksDataError",
     {"malformed_header.csv", "no-such-file.csv"},
     "",
     "",
     messages({"malformed_header.csv:1: malformed record: text after a closing quote in the header; "
               "input skipped",
               "no-such-file.csv: No such file or directory"}),
     66},
    {"UnknownOption", {"--colour"}, "", "", usage("The following argument was not expected: --colour"), 64},
    // A results table copied from a web page: a title line, tabs, blanks and
    // U+3000 around values, time forms, non-runners and a short last field.
    {"CopiedTabSeparatedTable", {"copied_table.tsv"}, "", "copied_table.expected", "", 0},
    {"CopiedTableInJapaneseRoundedToOneDecimal",
     {"--japanese", "--decimals", "1", "copied_table.tsv"},
     "",
     "copied_table_japanese.expected",
     "",
     0},
    {"CopiedTableWithTabsForced", {"--delimiter", "tab", "copied_table.tsv"}, "", "copied_table.expected", "", 0},
    {"CopiedTableReadAsCommasHasNoHeader",
     {"--delimiter", "comma", "copied_table.tsv"},
     "",
     "",
     messages({"copied_table.tsv:1: header lacks the column \"venue\" (\"開催地\")",
               "copied_table.tsv:1: header lacks the column \"going\" (\"馬場状態\")",
               "copied_table.tsv:1: header lacks the column \"distance\" (\"距離\")",
               "copied_table.tsv:1: header lacks the column \"time\" (\"タイム\")"}),
     65},
    // Excel on a Japanese system, with horses that did not run and one that
    // has no time: none of them gets an index.
    {"ExcelShiftJisWithNonRunners", {"excel_nonrunners.csv"}, "", "excel_nonrunners.expected", "", 0},
    // The Japanese refusal texts in the file's own encoding, as its fields are.
    {"ExcelShiftJisWithJapaneseRefusals",
     {"--japanese", "excel_nonrunners.csv"},
     "",
     "excel_nonrunners_japanese.expected",
     "",
     0},
    {"ExcelShiftJisNamedSjis", {"--encoding", "SJIS", "excel_nonrunners.csv"}, "", "excel_nonrunners.expected", "", 0},
    {"ExcelShiftJisNamedWindows31j",
     {"--encoding", "windows-31j", "excel_nonrunners.csv"},
     "",
     "excel_nonrunners.expected",
     "",
     0},
    {"ShiftJisForcedAsUtf8IsNeverSilent",
     {"--encoding", "utf8", "excel_cp932.csv"},
     "",
     "",
     messages({"excel_cp932.csv:1: bytes that are not UTF-8 in the header; input skipped"}),
     65},
    // A race-database export: 37 columns, the venue both in 場所 and in 開催.
    {"ExportWithTwoVenueCells",
     {"database_export.csv"},
     "",
     "",
     messages({"database_export.csv:1: header names the venue twice, in \"場所\" and \"開催\"; pick one with --column "
               "venue=場所"}),
     65},
    {"ExportWithTheVenueCellChosen",
     {"--column", "venue=場所", "database_export.csv"},
     "",
     "database_export.expected",
     "",
     0},
    {"ExportWithTheOtherVenueCellChosen",
     {"--column", "venue=開催", "database_export.csv"},
     "",
     "database_export.expected",
     "",
     0},
    {"ColumnOfNoQuantity",
     {"--column", "place=場所", "database_export.csv"},
     "",
     "",
     usage("--column takes QUANTITY=HEADER, QUANTITY one of venue, going, surface, distance, minutes, seconds, "
           "tenths, course, time, finish: place=場所"),
     64},
    {"ColumnChoiceWithoutAHeaderCell",
     {"--column", "venue=", "database_export.csv"},
     "",
     "",
     usage("--column venue= names no header cell"),
     64},
    // The horses of one race, copied without the race's heading.
    {"RaceValuesForColumnsTheTableLacks",
     {"--venue", "東京", "--going", "良", "--course", "芝1600", "horses.tsv"},
     "",
     "horses.expected",
     "",
     0},
    {"RaceValuesAsSurfaceAndDistance",
     {"--venue", "Tokyo", "--going", "良", "--surface", "芝", "--distance", "1600", "horses.tsv"},
     "",
     "horses.expected",
     "",
     0},
    {"RaceValueForAColumnTheTableHas",
     {"--venue", "東京", "--going", "良", "--course", "芝1600", "copied_table.tsv"},
     "",
     "",
     messages({"copied_table.tsv:2: --venue is given, but the header has the column \"開催 \"",
               "copied_table.tsv:2: --going is given, but the header has the column \"馬場\"",
               "copied_table.tsv:2: --course is given, but the header has the column \"コース\""}),
     64},
    // A surface column says what --course would: the two cannot both be read.
    {"CourseGivenBesideASurfaceColumn",
     {"--course", "芝1600", "surface_column.csv"},
     "",
     "",
     messages({"surface_column.csv:1: --course is given, but the header has the column \"芝ダ\""}),
     64},
    {"CourseAndSurfaceBothGiven",
     {"--course", "芝1600", "--surface", "芝", "horses.tsv"},
     "",
     "",
     usage("--surface excludes --course"),
     64},
    {"JapaneseRefusals", {"--japanese", "refusals.csv"}, "", "refusals_japanese.expected", "", 0},
    {"ThreeDecimals", {"--decimals", "3", "japanese.csv"}, "", "japanese_decimals.expected", "", 0},
    {"DecimalsOutOfRange",
     {"--decimals", "4", "japanese.csv"},
     "",
     "",
     usage("--decimals: Value 4 not in range 0 to 3"),
     64},
    {"FileNamedLikeAnOptionAfterDoubleDash",
     {"--", "-x.csv"},
     "",
     "",
     messages({"-x.csv: No such file or directory"}),
     66},
};

// GoogleTest finds this by its exact name and through the namespace of CliCase, so it has to stay
// in the same namespace as the struct. Without it a failing case would be shown as a dump of the
// struct's raw bytes.
void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.name;
}

// The one place that ties a call to the fixture directory and the program under test. Callers
// change the returned call afterwards, for standard input or output, before they run it.
ProgramCall callWith(std::vector<std::string> args) {
    return callIn(kFixtures, KESTROVA_RATE_PROGRAM, std::move(args));
}

// Holds no state; it exists so that TEST_P can reach its row through GetParam. The plain tests
// below use other suite names because one GoogleTest suite cannot mix fixture classes.
class RateCli : public testing::TestWithParam<CliCase> {};

TEST_P(RateCli, WholeOutputs) {
    const CliCase& c = GetParam();
    ProgramCall call = callWith(c.args);
    // The check matters: with an empty name the path would become the fixture directory itself.
    // Left alone, stdinPath keeps what callIn gave it.
    if (!c.stdinFile.empty()) call.stdinPath = kFixtures + "/" + c.stdinFile;
    call.stdinPiped = c.piped;
    // expectedFile is passed without the directory, so that an empty name still reads as "no
    // output expected".
    expectRun(call, c.expectedFile, c.expectedErr, c.status);
}

// The names come from the rows instead of running numbers, so a single case can be picked as
// Fixtures/RateCli.WholeOutputs/EmptyInput, and adding a row in the middle renames no other test.
INSTANTIATE_TEST_SUITE_P(Fixtures, RateCli, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CliCase>& param) { return std::string(param.param.name); });

// Only chosen parts of the help are looked for, so its wording and layout can change freely. The
// parts are the captions, value forms, options and limits that a user has to find there.
TEST(RateCliInfo, HelpShowsUsageExampleAndCaptions) {
    const auto run = runProgram(callWith({"--help"}));
    EXPECT_EQ(run.status, 0);
    // Help that was asked for is a result, not an error: it belongs on standard output, with
    // status 0.
    EXPECT_EQ(run.err, "");
    for (const char* part : {"Usage: kestrova-rate [OPTIONS] [FILE...]",
                             "Examples:",
                             "開催地",
                             "馬場状態",
                             "芝・ダート",
                             "距離",
                             "分",
                             "秒",
                             "1/100",
                             "88.5",
                             "コース",
                             "タイム",
                             "走破時計",
                             "競馬場",
                             "着順",
                             "1分33秒5",
                             "0:01:33.5",
                             "CP932",
                             "over 1 MiB",
                             "--encoding",
                             "--window-fallback",
                             "--delimiter",
                             "--column",
                             "--venue",
                             "--course",
                             "--decimals",
                             "--japanese"}) {
        // EXPECT rather than ASSERT lets the loop go on, so one run names every part that is
        // missing.
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

// The help lists every refusal of the one table, in its order, each with
// its Japanese text: a refusal added to the table cannot be left out.
TEST(RateCliInfo, help_lists_every_refusal_of_the_table_in_order) {
    const auto run = runProgram(callWith({"--help"}));
    std::size_t from = run.out.find("Refusals");
    ASSERT_NE(from, std::string::npos);
    for (const kestrova::RefusalText& r : kestrova::kRefusalTexts) {
        if (!kestrova::ratingGives(r.refusal)) continue;
        const std::string line = "\n  " + std::string(r.name) + " ";
        const std::size_t at = run.out.find(line, from);
        ASSERT_NE(at, std::string::npos) << r.name;
        const std::size_t end = run.out.find('\n', at + 1);
        EXPECT_NE(run.out.substr(at, end - at).find(r.japanese), std::string::npos) << r.name;
        from = end;
    }
}

TEST(RateCliInfo, Version) {
    const auto run = runProgram(callWith({"--version"}));
    EXPECT_EQ(run.status, 0);
    // KESTROVA_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time. The comparison is exact, so nothing may follow the version but one line feed.
    EXPECT_EQ(run.out, "kestrova-rate " KESTROVA_VERSION "\n");
}

// One stray quote must not make the reader hold the rest of a big file: the
// record is cut at 1 MiB, reported at the line it starts on, and every later
// line is rated. A single line over the limit costs that line alone.
TEST(RateCliInput, RecordsOverOneMebibyteAreMalformedAndReadingResumes) {
    const std::string header = "開催地,馬場状態,芝・ダート,距離,分,秒,1/100\n";
    // 26 bytes in UTF-8, line feed included, which fixes how many copies are needed below to pass
    // the limit.
    const std::string good = "京都,良,芝,2000,2,0,3\n";
    std::string text = header + "京都,良,芝,\"2000,2,0,3\n";
    // The header loses its line feed so that the two result columns can be added. The cut record
    // comes back as its first line alone, split at its commas, with the stray quote now an
    // ordinary character of the field: "2000 is written as """2000". Its index is empty and its
    // refusal is malformed-record.
    std::string rated =
        header.substr(0, header.size() - 1) + ",index,refusal\n" + "京都,良,芝,\"\"\"2000\",2,0,3,,malformed-record\n";
    // 60000 copies of 26 bytes are 1,560,000 bytes, more than the 1,048,576 of the limit, so the
    // open quote runs into the limit and not into the end of the file. With 40000 copies it would
    // not get that far. All of them are expected to be rated, though the reader had already passed
    // over many while inside the quote.
    for (int i = 0; i < 60000; ++i) {
        text += good;
        rated += "京都,良,芝,2000,2,0,3,88.5,\n";
    }
    // 3 << 19 is 1,572,864 bytes, one and a half times the limit, in a single line without quotes.
    // The good record after it shows that reading resumes at the next line.
    text += std::string((std::size_t{3} << 19), 'x') + "\n" + good;
    // The first 1 MiB of the line is kept as its only field and the rest is dropped. The record is
    // not filled up to the header's seven columns: the empty index follows the field directly.
    rated += std::string(std::size_t{1} << 20, 'x') + ",,malformed-record\n" + "京都,良,芝,2000,2,0,3,88.5,\n";
    const std::string path = testing::TempDir() + "kestrova-rate-long-records.csv";
    {
        // The inner block closes the file, and so writes it out in full, before the program opens
        // it. Binary mode keeps Windows from turning each line feed into two bytes.
        std::ofstream file(path, std::ios::binary);
        file << text;
    }
    const auto run = runProgram(callWith({path}));
    // Removed before the checks, so that the file is gone whatever they find.
    std::remove(path.c_str());
    EXPECT_EQ(run.status, 65);
    EXPECT_EQ(run.err, messages({path + ":2: malformed record: longer than 1 MiB",
                                 path + ":60003: malformed record: longer than 1 MiB"}));
    EXPECT_TRUE(run.out == rated) << "outputs differ in size: " << run.out.size() << " and " << rated.size();
}

// The record limit at its edge, whether the file is read from its name or
// through a pipe: a record of 1 MiB with its line feed, or a last one of
// 1 MiB without, is rated; one byte more is malformed, and the next record
// is rated again.
constexpr std::size_t kMebibyte = std::size_t{1} << 20;

// One length of record on either side of the limit, and whether it must be accepted.
struct LimitCase {
    const char* name;
    // The line feed counts. One byte over with a line feed is 1,048,576 bytes of text plus that
    // line feed, so the expected output still holds the whole text; one byte over without it is
    // 1,048,577 bytes of text, and the last x is lost.
    std::size_t bytes;  // of the long record, its line feed included
    // False makes the long record the last of the file, ended by the end of input, so no record
    // follows it.
    bool lineFeed;
    bool rated;
};

class RecordLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(RecordLimit, is_one_mebibyte_with_the_line_feed) {
    const LimitCase& c = GetParam();
    // The eighth column is no part of the rating. It takes up the filling, so the record can grow
    // to any length while the seven values that give 88.5 stay the same.
    const std::string header = "開催地,馬場状態,芝・ダート,距離,分,秒,1/100,note";
    const std::string race = "京都,良,芝,2000,2,0,3,";
    // The race takes 26 bytes. At the limit with a line feed the filling is 1,048,576 - 26 - 1 =
    // 1,048,549 bytes; without one it is a byte longer. The subtraction is unsigned, so bytes must
    // be no less than the race and its line feed together.
    const std::string record = race + std::string(c.bytes - race.size() - (c.lineFeed ? 1 : 0), 'x');
    // The short record ending in y is there to show that reading goes on after the long one. The
    // expected output ends its last line with a line feed even where this text has none.
    const std::string text = header + "\n" + record + (c.lineFeed ? "\n" + race + "y\n" : "");
    // A malformed record keeps what the reader holds of it: 1 MiB at most.
    const std::string rated = header + ",index,refusal\n" +
                              (c.rated ? record + ",88.5,\n" : record.substr(0, kMebibyte) + ",,malformed-record\n") +
                              (c.lineFeed ? race + "y,88.5,\n" : "");
    // The case's name is part of the path, so cases run at the same time do not overwrite each
    // other's file.
    const std::string path = testing::TempDir() + "kestrova-rate-" + c.name + ".csv";
    {
        // Binary, because a carriage return added on Windows would itself push a record over the
        // limit.
        std::ofstream file(path, std::ios::binary);
        file << text;
    }
    // Both ways read the same file and must give the same output; only the name in the message
    // differs. The file is therefore removed after the loop and not inside it.
    for (const bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "through a pipe" : "from its name");
        // Without any file argument the program reads standard input, which the next lines connect
        // to the file through a pipe.
        ProgramCall call = callWith(piped ? std::vector<std::string>{} : std::vector<std::string>{path});
        if (piped) call.stdinPath = path;
        call.stdinPiped = piped;
        const auto run = runProgram(call);
        // The name the program uses in its messages: the path as it was given, or these words when
        // it reads standard input.
        const std::string name = piped ? "standard input" : path;
        EXPECT_EQ(run.status, c.rated ? 0 : 65);
        EXPECT_EQ(run.err, c.rated ? "" : messages({name + ":2: malformed record: longer than 1 MiB"}));
        EXPECT_TRUE(run.out == rated) << "outputs differ in size: " << run.out.size() << " and " << rated.size();
    }
    std::remove(path.c_str());
}

// Both sides of the limit, with and without the line feed, so a limit shifted by one byte in
// either direction fails at least one case. The names also go into the temporary file names and
// must suit both uses.
INSTANTIATE_TEST_SUITE_P(Edge, RecordLimit,
                         testing::Values(LimitCase{"at_the_limit", kMebibyte, true, true},
                                         LimitCase{"one_byte_over", kMebibyte + 1, true, false},
                                         LimitCase{"last_at_the_limit_without_line_feed", kMebibyte, false, true},
                                         LimitCase{"last_one_byte_over_without_line_feed", kMebibyte + 1, false,
                                                   false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A full disk must not pass for success.
TEST(RateCliOutput, WriteFailureIsReported) {
    // An input that gives status 0 in the table above, so a failure here can come only from
    // writing the output.
    ProgramCall call = callWith({"japanese.csv"});
    // On Linux this device accepts being opened and fails each write with "no space left", so the
    // error shows only once the program really writes out what it has buffered.
    call.stdoutPath = "/dev/full";
    const auto run = runProgram(call);
    // Differs from the 64, 65 and 66 of the table, so a script can tell lost output from bad
    // input.
    EXPECT_EQ(run.status, 74);
#ifdef _WIN32
    // Windows has no full device: the runner gives a pipe nobody reads.
    EXPECT_EQ(run.err, "kestrova-rate: standard output: Broken pipe\n");
#else
    // The whole of standard error is compared, so the failure must be reported exactly once, with
    // the system's own text for the error.
    EXPECT_EQ(run.err, "kestrova-rate: standard output: No space left on device\n");
#endif
}

}  // namespace
