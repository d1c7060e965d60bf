// kestrova-rate and kestrova-form --jobs N against one job: standard output, standard error and
// the exit status byte for byte, on inputs big enough to be cut into several
// pieces and holding what a cut must not break (quoted line ends, malformed
// records, an open quote, a record too long, CR LF, CP932) and on inputs too
// small to cut.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "run_program.hpp"

namespace {

using kestrova::test::ProgramCall;
using kestrova::test::runProgram;

enum class Tool { Rate, Form };
const std::string kRate = KESTROVA_RATE_PROGRAM;
const std::string kForm = KESTROVA_FORM_PROGRAM;

// Pieces are about a megabyte: 4 MB of records make several.
constexpr std::size_t kBig = std::size_t{4} << 20;

// Records of the races cycled until the text holds about bytes; every
// nth record is odd (0: none).
std::string records(std::size_t bytes, std::size_t nth, const std::function<std::string(std::size_t)>& odd,
                    const std::vector<std::string>& races) {
    std::string text;
    for (std::size_t i = 0; text.size() < bytes; ++i)
        text += nth != 0 && i % nth == nth - 1 ? odd(i) : races[i % races.size()];
    return text;
}

const std::vector<std::string> kRaces = {"東京,良,芝,1600,1,33,5,\n",     "京都,稍重,ダート,1800,1,52,1,\n",
                                         "中山,重,芝,2000,2,1,9,\n",      "阪神,良,芝,1400,1,21,0,a\n",
                                         "大井,良,ダート,1200,1,12,5,\n", "新潟,不良,芝,1000,0,57,3,\n"};
const std::string kHeader = "開催地,馬場状態,芝・ダート,距離,分,秒,1/100,note\n";

std::string withCrLf(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A history of runs: horse H0 to H399 on dates and times that repeat, so
// that some runs are read twice (counted once) and some with two times
// (conflicting).
std::string history(std::size_t bytes, std::size_t nth, const std::function<std::string(std::size_t)>& odd) {
    std::string text = "日付,馬名,開催地,馬場状態,芝・ダート,距離,分,秒,1/100\n";
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        if (nth != 0 && i % nth == nth - 1) {
            text += odd(i);
            continue;
        }
        const std::size_t day = i % 2000;
        text += "2024/" + std::to_string(day % 12 + 1) + "/" + std::to_string(day % 28 + 1) + ",H" +
                std::to_string(i % 400) + ",東京,良,芝,1600,1," + std::to_string(33 + (i % 7 == 0 ? i % 3 : 0)) +
                ",5\n";
    }
    return text;
}

struct JobsCase {
    const char* name;
    std::function<std::string()> input;
    std::vector<std::string> args;
    int status;          // of one job: 65 when the input holds what is reported
    bool piped = false;  // through standard input, a pipe
    Tool tool = Tool::Rate;
};

void PrintTo(const JobsCase& c, std::ostream* os) {
    *os << c.name;
}

// CP932 bytes of 東京, 良 and 芝, written out so that the test needs no converter.
const std::string kTokyoCp932 = "\x93\x8c\x8b\x9e";
const std::string kGoodCp932 = "\x97\xc7";
const std::string kTurfCp932 = "\x8e\xc5";

const JobsCase kCases[] = {
    {"quoted_line_ends",
     [] {
         return kHeader + records(
                              kBig, 7,
                              [](std::size_t i) {
                                  return "東京,良,芝,1600,1,33,5,\"a note\nover " + std::to_string(i % 3 + 1) +
                                         "\n\"\"lines\"\"\"\n";
                              },
                              kRaces);
     },
     {},
     0},
    {"quotes_in_every_record",
     [] {
         return kHeader + records(
                              kBig, 1,
                              [](std::size_t i) {
                                  return "\"東京\",良,\"芝\",1600,1,33,5,\"ミス\"\"ラッキー\"\"" +
                                         std::string(i % 5, '\n') + "\"\n";
                              },
                              kRaces);
     },
     {},
     0},
    {"malformed_records",
     [] {
         return kHeader + records(
                              kBig, 97,
                              [](std::size_t i) {
                                  return i % 2 == 0 ? "東京,良,芝,\"1600\"x,1,33,5,\n"
                                                    : "東京,良,芝,1600,1,33,5,ミス\"ラッキー\n";
                              },
                              kRaces);
     },
     {},
     65},
    {"a_quote_left_open",
     [] {
         return kHeader + records(kBig / 2, 0, {}, kRaces) + "東京,良,芝,1600,1,33,5,\"open\n" +
                records(kBig / 2, 0, {}, kRaces);
     },
     {},
     65},
    {"a_quote_closed_a_megabyte_on",
     [] {
         return kHeader + records(kBig / 2, 0, {}, kRaces) + "東京,良,芝,1600,1,33,5,\"open\n" +
                records(std::size_t{3} << 19, 0, {}, kRaces) + "closed\"\n" + records(kBig / 2, 0, {}, kRaces);
     },
     {},
     65},
    {"a_line_too_long",
     [] {
         return kHeader + records(kBig / 2, 0, {}, kRaces) + std::string(std::size_t{3} << 19, 'x') + "\n" +
                records(kBig / 2, 0, {}, kRaces);
     },
     {},
     65},
    {"crlf",
     [] {
         return withCrLf(
             kHeader + records(
                           kBig, 11, [](std::size_t) { return std::string("\"a\nb\",良,芝,1600,1,33,5,\n"); }, kRaces));
     },
     {},
     0},
    {"byte_order_mark_and_title",
     [] {
         return "\xEF\xBB\xBF"
                "2024年 東京\n" +
                kHeader + records(kBig, 0, {}, kRaces);
     },
     {},
     0},
    {"tab_separated",
     [] {
         std::string text = "title line\n開催地\t馬場状態\t芝・ダート\t距離\t分\t秒\t1/100\n";
         return text + records(kBig, 5, [](std::size_t) { return std::string("東京\t良\t芝\t\"16\n00\"\t1\t33\t5\n"); },
                               {"東京\t良\t芝\t1600\t1\t33\t5\n", "京都\t重\tダート\t1800\t1\t53\t2\n"});
     },
     {},
     0},
    {"cp932",
     [] {
         const std::string race = kTokyoCp932 + "," + kGoodCp932 + "," + kTurfCp932 + ",1600,1,33,5\r\n";
         return "venue,going,surface,distance,minutes,seconds,tenths\r\n" +
                records(kBig, 13,
                        [&](std::size_t) { return "\"" + kTokyoCp932 + "\r\n\"," + kGoodCp932 + ",x,1,1,1,1\r\n"; },
                        {race});
     },
     {"--japanese", "--decimals", "1"},
     0},
    {"bytes_not_in_the_forced_encoding",
     [] {
         return kHeader +
                records(
                    kBig, 1000, [](std::size_t) { return std::string("東京,良,芝,1600,1,33,5,\xff\n"); }, kRaces);
     },
     {"--encoding", "utf-8"},
     65},
    {"characters_cp932_cannot_hold",
     [] {
         return "venue,going,surface,distance,minutes,seconds,tenths,note\n" + kTokyoCp932 + "," + kGoodCp932 + "," +
                kTurfCp932 + ",1600,1,33,5,\n";
     },
     {"-", "second.csv"},
     65},
    {"standard_input",
     [] {
         return kHeader + records(
                              kBig, 9, [](std::size_t) { return std::string("東京,良,芝,\"\n\",1,33,5,\n"); }, kRaces);
     },
     {},
     0,
     true},
    {"fewer_records_than_jobs", [] { return kHeader + kRaces[0] + kRaces[1]; }, {}, 0},
    {"only_a_header", [] { return kHeader; }, {}, 65},
    {"empty", [] { return std::string(); }, {}, 65},
    {"no_line_end_at_the_end",
     [] { return kHeader + records(kBig, 0, {}, kRaces) + "東京,良,芝,1600,1,33,5,\"x"; },
     {},
     65},
    // kestrova-form: runs of 400 horses, some read twice, some with two times.
    {"form_history", [] { return history(kBig, 0, {}); }, {}, 0, false, Tool::Form},
    {"form_quoted_line_ends_and_malformed_records",
     [] {
         return history(kBig, 50, [](std::size_t i) {
             return i % 2 == 0 ? std::string("2024/1/1,\"キタ\nノカゼ\",東京,良,芝,1600,1,33,5\n")
                               : std::string("2024/1/2,ミナミ,東京,良,芝,\"1600\"x,1,33,5\n");
         });
     },
     {"--format", "text"},
     65,
     false,
     Tool::Form},
    {"form_cp932_crlf",
     [] {
         return std::string("date,horse,venue,going,surface,distance,minutes,seconds,tenths\r\n") +
                records(kBig, 0, {},
                        {"2024/5/5,A1," + kTokyoCp932 + "," + kGoodCp932 + "," + kTurfCp932 + ",1600,1,33,5\r\n",
                         "2024/5/6,B2," + kTokyoCp932 + "," + kGoodCp932 + "," + kTurfCp932 + ",1600,1,34,5\r\n"});
     },
     {"--japanese"},
     0,
     false,
     Tool::Form},
    {"form_standard_input",
     [] { return history(kBig, 0, {}); },
     {"--horse", "H7", "--horse", "H8"},
     0,
     true,
     Tool::Form},
    {"form_a_quote_left_open",
     [] {
         return history(kBig / 2, 0, {}) + "2024/1/1,\"H1,東京,良,芝,1600,1,33,5\n" +
                history(kBig / 2, 0, {}).substr(60);
     },
     {},
     65,
     false,
     Tool::Form},
    {"form_fewer_records_than_jobs", [] { return history(200, 0, {}); }, {}, 0, false, Tool::Form},
    {"form_empty", [] { return std::string(); }, {}, 65, false, Tool::Form},
};

class JobCounts : public testing::TestWithParam<JobsCase> {};

TEST_P(JobCounts, give_what_one_job_gives) {
    const JobsCase& c = GetParam();
    const std::string dir = testing::TempDir();
    const std::string path = dir + "kestrova-rate-jobs-" + c.name + ".csv";
    std::ofstream(path, std::ios::binary) << c.input();
    // A second input for the cases that name one: UTF-8 with a character CP932 has no room for.
    // Named after the case, as the cases run at once in processes of their own.
    const std::string second = "kestrova-rate-jobs-" + std::string(c.name) + "-second.csv";
    std::ofstream(dir + second, std::ios::binary)
        << "venue,going,surface,distance,minutes,seconds,tenths,note\n東京,良,芝,1600,1,33,5,🐎\n";
    const auto run = [&](const std::string& jobs) {
        ProgramCall call;
        call.program = c.tool == Tool::Rate ? kRate : kForm;
        call.directory = dir;
        call.args = {"--jobs", jobs};
        for (const std::string& a : c.args) call.args.push_back(a == "second.csv" ? second : a);
        const bool named = std::find(c.args.begin(), c.args.end(), "-") != c.args.end();
        if (c.piped || named) {
            call.stdinPath = path;
            call.stdinPiped = c.piped;
        } else {
            call.args.push_back(path);
        }
        return runProgram(call);
    };
    const auto one = run("1");
    EXPECT_EQ(one.status, c.status) << one.err;
    for (const char* jobs : {"2", "3", "7"}) {
        SCOPED_TRACE(std::string("--jobs ") + jobs);
        const auto many = run(jobs);
        EXPECT_TRUE(many.out == one.out) << "outputs differ, of " << many.out.size() << " and " << one.out.size()
                                         << " bytes";
        EXPECT_EQ(many.err, one.err);
        EXPECT_EQ(many.status, one.status);
    }
    std::remove(path.c_str());
    std::remove((dir + second).c_str());
}

INSTANTIATE_TEST_SUITE_P(Inputs, JobCounts, testing::ValuesIn(kCases), kestrova::testing_support::CaseName{});

}  // namespace
