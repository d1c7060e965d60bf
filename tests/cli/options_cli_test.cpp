// The options the programs share, given to each of them: every program takes
// the same spellings and refuses a bad value in the same words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.hpp"

namespace {

using kestrova::test::ProgramCall;
using kestrova::test::ProgramRun;
using kestrova::test::runProgram;

// Runs the command-line programs with one shared option at a time and compares exit status, output
// and error text. A case lists the programs it applies to, and the same arguments go to each in
// turn, so a difference between programs shows up as a failure naming the one that differs.
// Whether the case expects success or a refusal follows from its refusal text alone.
struct Program {
    const char* name;
    const char* path;
    // Decides whether the case's file is added to the arguments; kestrova-par is run without one.
    bool readsFiles;
};

// The name has to match what the program prints before its own messages, because it is the start
// of the expected error text.
const Program kRate{"kestrova-rate", KESTROVA_RATE_PROGRAM, true};
const Program kForm{"kestrova-form", KESTROVA_FORM_PROGRAM, true};
const Program kPar{"kestrova-par", KESTROVA_PAR_PROGRAM, false};
const Program kLines{"kestrova-lines", KESTROVA_LINES_PROGRAM, true};

// Its header has a comma in a cell, so only a forced tab reads it.
constexpr const char* kTabs = "runs_with_a_comma_in_the_header.tsv";

struct SharedCase {
    const char* name;
    std::vector<Program> programs;
    std::vector<std::string> args;  // the file after them for a program that reads files
    // A refused value: the message after "PROGRAM: "; empty: taken, status 0.
    std::string refusal;
    // A name relative to the fixtures directory, where the programs are started. Only the cases
    // that force a tab replace it.
    const char* file = "runs.csv";
};

// GoogleTest finds this by argument lookup and shows the name in its messages instead of the bytes
// of the struct.
void PrintTo(const SharedCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedOption : public testing::TestWithParam<SharedCase> {};

TEST_P(SharedOption, is_taken_or_refused_alike_by_every_program) {
    const SharedCase& c = GetParam();
    // The checks in the loop are EXPECTs, so one failing program does not keep the others from
    // being tried.
    for (const Program& p : c.programs) {
        ProgramCall call;
        call.program = p.path;
        call.args = c.args;
        // Goes last, as in --delimiter TAB FILE. Refused cases get it too, so that a missing file
        // cannot be the reason for the refusal.
        if (p.readsFiles) call.args.push_back(c.file);
        call.directory = KESTROVA_CLI_FIXTURES;
        const ProgramRun run = runProgram(call);
        if (c.refusal.empty()) {
            EXPECT_EQ(run.status, 0) << p.name << ": " << run.err;
            // A warning would fail the case even with status 0, and so would a run that prints
            // nothing.
            EXPECT_EQ(run.err, "") << p.name;
            EXPECT_NE(run.out, "") << p.name;
        } else {
            EXPECT_EQ(run.status, 64) << p.name;
            // The whole error text is compared, so an extra line fails as well. For latin1
            // kestrova-rate has to print: kestrova-rate: --encoding: "latin1" is no encoding; give
            // utf-8 or cp932, then the hint.
            EXPECT_EQ(run.err, std::string(p.name) + ": " + c.refusal + "\nRun with --help for more information.\n")
                << p.name;
            // A refusal has to come before any result is written.
            EXPECT_EQ(run.out, "") << p.name;
        }
    }
}

// The case name becomes part of the test name, so it must be unique here and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, SharedOption,
    testing::Values(SharedCase{"tab_in_capitals", {kRate, kForm, kLines}, {"--delimiter", "TAB"}, "", kTabs},
                    SharedCase{"tab_capitalised", {kRate, kForm, kLines}, {"--delimiter", "Tab"}, "", kTabs},
                    SharedCase{"tab", {kRate, kForm, kLines}, {"--delimiter", "tab"}, "", kTabs},
                    SharedCase{"no_delimiter",
                               {kRate, kForm},
                               {"--delimiter", "semicolon"},
                               "--delimiter: \"semicolon\" is no delimiter; give comma or tab"},
                    SharedCase{"a_tab_character_is_no_delimiter_name",
                               {kRate, kForm},
                               {"--delimiter", "\t"},
                               "--delimiter: \"\t\" is no delimiter; give comma or tab"},
                    SharedCase{"encoding_alias_in_capitals", {kRate, kForm, kPar, kLines}, {"--encoding", "UTF8"}, ""},
                    SharedCase{"no_encoding",
                               {kRate, kForm, kPar, kLines},
                               {"--encoding", "latin1"},
                               "--encoding: \"latin1\" is no encoding; give utf-8 or cp932"},
                    SharedCase{"format_in_capitals", {kForm, kPar}, {"--format", "TEXT"}, ""},
                    // kestrova-form takes target too: its refusal says so (tests/form).
                    SharedCase{
                        "no_format", {kPar}, {"--format", "html"}, "--format: \"html\" is no format; give csv or text"},
                    SharedCase{"an_option_no_program_has",
                               {kRate, kForm, kPar, kLines},
                               {"--colour"},
                               "The following argument was not expected: --colour"}),
    [](const testing::TestParamInfo<SharedCase>& p) { return std::string(p.param.name); });

}  // namespace
