// Every program that reads tables of races given an input that holds no
// records: each names the input ("no records", "only a header") and exits
// 65, from a file or from standard input, and goes on with the next input.
// A file of refused records is not empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "lib/table/encoding/converter.hpp"
#include "run_program.hpp"

namespace {

using kestrova::test::ProgramCall;
using kestrova::test::ProgramRun;
using kestrova::test::runProgram;

const std::string kScratch = KESTROVA_TEST_SCRATCH_DIR;

// A header every reading takes: the horse, the date, the race and the placing too.
const std::string kHeader = "日付,開催,R,着順,馬名,コース,馬場,タイム\n";
const std::string kRuns = kHeader +
                          "2024/10/26,京都,1,1,ミスエー,芝2000,良,1:58.0\n"
                          "2024/10/26,京都,1,2,ニシノ,芝2000,良,1:58.2\n";

std::string cp932(const std::string& utf8) {
    kestrova::encoding::Converter converter(kestrova::encoding::Encoding::Utf8, kestrova::encoding::Encoding::Cp932);
    std::string out;
    EXPECT_FALSE(converter.convert(utf8, out));
    return out;
}

struct EmptyCase {
    const char* name;
    std::string bytes;     // the input
    std::string said;      // what is said of it after its name; empty: it holds records
    bool onStandardInput;  // given as standard input rather than as a file
    int status = 65;
};

const EmptyCase kCases[] = {
    {"a_file_of_nothing", "", "no records", false},
    {"a_file_of_blank_lines", "\n\r\n\n", "no records", false},
    {"a_byte_order_mark_alone", "\xEF\xBB\xBF", "no records", false},
    {"a_header_alone", kHeader, "only a header", false},
    {"a_header_and_blank_lines", kHeader + "\n\n", "only a header", false},
    {"a_cp932_header_alone_with_crlf", cp932("日付,開催,R,着順,馬名,コース,馬場,タイム\r\n"), "only a header", false},
    {"a_title_line_above_a_header_alone", "2024年10月26日 京都\n" + kHeader, "only a header", false},
    {"nothing_on_standard_input", "", "no records", true},
    {"a_header_alone_on_standard_input", kHeader, "only a header", true},
    {"refused_records_are_records", kHeader + "2024/10/26,京都,1,1,ミスエー,芝2000,良,\n", "", false, 0},
    // Reported as malformed, and no more.
    {"a_malformed_record_is_a_record", kHeader + "2024/10/26,京都,1,1,\"ミスエー,芝2000,良,1:58.0\n", "", false},
};

// The readings, each as a program's arguments; "{}" stands for the input
// (appended when no argument is it), and good.csv holds two rated runs.
struct Reading {
    const char* name;
    std::string program;
    std::vector<std::string> args;
};

const Reading kReadings[] = {
    {"kestrova-rate", KESTROVA_RATE_PROGRAM, {}},
    {"kestrova-rate --variant", KESTROVA_RATE_PROGRAM, {"--variant"}},
    {"kestrova-form", KESTROVA_FORM_PROGRAM, {}},
    {"kestrova-form --adjusted", KESTROVA_FORM_PROGRAM, {"--adjusted"}},
    {"kestrova-form --entries", KESTROVA_FORM_PROGRAM, {"--entries", "{}", "good.csv"}},
    {"kestrova-backtest", KESTROVA_BACKTEST_PROGRAM, {}},
    {"kestrova-lines", KESTROVA_LINES_PROGRAM, {}},
};

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The lines that say the input holds no records, without the program's name.
std::vector<std::string> saidOf(const std::string& err) {
    std::vector<std::string> said;
    std::stringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos) continue;
        for (const std::string what : {": no records", ": only a header"}) {
            if (line.size() >= what.size() && line.compare(line.size() - what.size(), what.size(), what) == 0)
                said.push_back(line.substr(colon + 2));
        }
    }
    return said;
}

class EmptyInput : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyInput, is_named_with_exit_65_by_every_program_that_reads_races) {
    const EmptyCase& c = GetParam();
    const std::string directory = kScratch + "/empty_input_" + c.name;
    std::filesystem::create_directories(directory);
    write(directory + "/input.csv", c.bytes);
    write(directory + "/good.csv", kRuns);
    const std::string path = c.onStandardInput ? "-" : "input.csv";
    const std::string label = c.onStandardInput ? "standard input" : "input.csv";
    for (const Reading& reading : kReadings) {
        SCOPED_TRACE(reading.name);
        ProgramCall call;
        call.program = reading.program;
        call.directory = directory;
        bool given = false;
        for (const std::string& a : reading.args) {
            given = given || a == "{}";
            call.args.push_back(a == "{}" ? path : a);
        }
        if (!given) call.args.push_back(path);
        if (c.onStandardInput) call.stdinPath = directory + "/input.csv";
        const ProgramRun run = runProgram(call);
        const std::vector<std::string> said =
            c.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{label + ": " + c.said};
        EXPECT_EQ(saidOf(run.err), said) << run.err;
        EXPECT_EQ(run.status, c.status) << run.err;
    }
}

// Beside another input: the empty one is named, the other still read.
TEST(EmptyInput, beside_a_file_of_runs_is_named_and_the_runs_still_read) {
    const std::string directory = kScratch + "/empty_input_beside_runs";
    std::filesystem::create_directories(directory);
    write(directory + "/input.csv", kHeader);
    write(directory + "/good.csv", kRuns);
    for (const Reading& reading : kReadings) {
        SCOPED_TRACE(reading.name);
        if (reading.args.size() > 1) continue;  // the card: its own case
        ProgramCall call;
        call.program = reading.program;
        call.directory = directory;
        call.args = reading.args;
        call.args.insert(call.args.end(), {"input.csv", "good.csv"});
        const ProgramRun with = runProgram(call);
        call.args.erase(call.args.end() - 2);
        const ProgramRun alone = runProgram(call);
        EXPECT_EQ(saidOf(with.err), std::vector<std::string>{"input.csv: only a header"}) << with.err;
        EXPECT_EQ(with.status, 65);
        EXPECT_EQ(with.out, alone.out);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, EmptyInput, ::testing::ValuesIn(kCases), kestrova::testing_support::CaseName{});

}  // namespace
