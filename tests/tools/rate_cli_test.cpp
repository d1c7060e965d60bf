// kestrova-rate as a user runs it: fixture files in, whole outputs compared.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_program.hpp"

namespace {

using kestrova::test::ProgramCall;
using kestrova::test::readFile;
using kestrova::test::runProgram;

const std::string kFixtures = KESTROVA_RATE_FIXTURES;

struct CliCase {
    const char* name;
    std::vector<std::string> args;
    std::string stdinFile;     // in the fixture directory; empty: /dev/null
    std::string expectedFile;  // the whole standard output; empty: no output
    std::string expectedErr;   // the whole standard error
    int status;
};

std::string messages(std::initializer_list<std::string> lines) {
    std::string all;
    for (const std::string& l : lines) all += "kestrova-rate: " + l + "\n";
    return all;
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
    {"MalformedRecordsNamedByLine",
     {"malformed.csv"},
     "",
     "malformed.expected",
     messages({"malformed.csv:6: malformed record: text after a closing quote",
               "malformed.csv:8: malformed record: quoted field not closed before the end of input"}),
     65},
    {"StandardInputWhenNoFile", {}, "japanese.csv", "japanese.expected", "", 0},
    {"DashIsStandardInput", {"-"}, "japanese.csv", "japanese.expected", "", 0},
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
    {"EmptyInput", {"empty.csv"}, "", "", "", 0},
    {"EmptyStandardInput", {}, "", "", "", 0},
    {"ByteOrderMarkOnly", {"bom_only.csv"}, "", "", "", 0},
    {"HeaderOnly", {"header_only.csv"}, "", "header_only.expected", "", 0},
    {"EmptyFileDoesNotSetTheHeader", {"empty.csv", "japanese.csv"}, "", "japanese.expected", "", 0},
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
     messages({"doubled_column.csv:1: header has the column \"venue\" (\"開催地\") more than once"}),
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
    {"UnknownOption",
     {"--colour"},
     "",
     "",
     "The following argument was not expected: --colour\nRun with --help for more information.\n",
     64},
    {"FileNamedLikeAnOptionAfterDoubleDash",
     {"--", "-x.csv"},
     "",
     "",
     messages({"-x.csv: No such file or directory"}),
     66},
};

void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.name;
}

ProgramCall callWith(std::vector<std::string> args) {
    ProgramCall call;
    call.program = KESTROVA_RATE_PROGRAM;
    call.args = std::move(args);
    call.directory = kFixtures;
    return call;
}

class RateCli : public testing::TestWithParam<CliCase> {};

TEST_P(RateCli, WholeOutputs) {
    const CliCase& c = GetParam();
    ProgramCall call = callWith(c.args);
    if (!c.stdinFile.empty()) call.stdinPath = kFixtures + "/" + c.stdinFile;
    const auto run = runProgram(call);
    const std::string expected = c.expectedFile.empty() ? "" : readFile(kFixtures + "/" + c.expectedFile);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, c.expectedErr);
    EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RateCli, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CliCase>& param) { return std::string(param.param.name); });

TEST(RateCliInfo, HelpShowsUsageExampleAndCaptions) {
    const auto run = runProgram(callWith({"--help"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* part : {"Usage: kestrova-rate [OPTIONS] [FILE...]", "Example:", "開催地", "馬場状態", "芝・ダート",
                             "距離", "分", "秒", "1/100", "88.5"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

TEST(RateCliInfo, Version) {
    const auto run = runProgram(callWith({"--version"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "kestrova-rate " KESTROVA_VERSION "\n");
}

// A full disk must not pass for success.
TEST(RateCliOutput, WriteFailureIsReported) {
    ProgramCall call = callWith({"japanese.csv"});
    call.stdoutPath = "/dev/full";
    const auto run = runProgram(call);
    EXPECT_EQ(run.status, 74);
    EXPECT_EQ(run.err, "kestrova-rate: standard output: No space left on device\n");
}

}  // namespace
