// Every program that reads a table of races given the same table: kestrova-rate,
// its --variant, kestrova-form, its --adjusted, and the same table as the race
// card of --entries. Each case writes the hand-worked card of the variant's
// tests in another form a user's file may take; every reading must read what
// the plain form reads (the same indices, variants, horses and refusals), or
// every one refuse it alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "lib/table/encoding/converter.hpp"
#include "run_program.hpp"

namespace {

using kestrova::test::ProgramCall;
using kestrova::test::ProgramRun;
using kestrova::test::readFile;
using kestrova::test::runProgram;

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

const std::string kScratch = KESTROVA_TEST_SCRATCH_DIR;

// date, venue, race, finish, course, going, time, weight, horse: the card of
// tests/variant/fixtures, cut to what every reading needs.
Table plainTable() {
    const char* kLines[] = {
        "日付,開催,R,着順,コース,馬場,タイム,斤量,馬名",    "2024/10/26,京都,1,1,芝2000,良,1:58.0,57,ミスエー",
        "2024/10/26,京都,1,2,芝2000,良,1:58.2,56,ニシノ",   "2024/10/26,京都,1,3,芝2000,良,1:58.4,54.5,ヒガシ",
        "2024/10/26,京都,2,1,芝2000,良,1:57.8,55,ビーワン", "2024/10/26,京都,2,2,芝2000,良,1:58.6,55,キタノ",
        "2024/10/26,京都,2,3,芝2000,良,1:58.8,55,ミナミ",   "2024/10/26,京都,3,1,芝2000,良,1:59.0,55,ソラ",
        "2024/10/26,京都,3,2,芝2000,良,1:59.2,55,ウミ",     "2024/10/26,京都,3,3,芝2000,良,1:59.4,55,ヤマ",
        "2024/10/27,京都,1,1,芝2000,良,1:59.2,55,ミスエー", "2024/10/27,京都,1,2,芝2000,良,1:59.4,55,ニシノ",
        "2024/10/27,京都,1,3,芝2000,良,1:59.6,55,ヒガシ",   "2024/10/27,京都,2,1,芝2000,良,1:58.6,55,ビーワン",
        "2024/10/27,京都,2,2,芝2000,良,1:58.8,55,キタノ",   "2024/10/27,京都,2,3,芝2000,良,1:59.0,55,ミナミ",
        "2024/10/27,京都,3,1,芝2000,良,1:59.0,55,ソラ",     "2024/10/27,京都,3,2,芝2000,良,1:59.6,55,ウミ",
        "2024/10/27,京都,3,3,芝2000,良,1:59.8,55,ヤマ",
    };
    Table table;
    for (const char* line : kLines) {
        Row row;
        std::stringstream s(line);
        for (std::string cell; std::getline(s, cell, ',');) row.push_back(cell);
        table.push_back(row);
    }
    return table;
}

std::size_t columnOf(const Table& t, const std::string& cell) {
    return static_cast<std::size_t>(std::find(t[0].begin(), t[0].end(), cell) - t[0].begin());
}

Table renamed(Table t, const std::string& from, const std::string& to) {
    t[0][columnOf(t, from)] = to;
    return t;
}

// 2024/10/26 as three columns 年, 月, 日 in its place.
Table dateInParts(Table t) {
    const std::size_t at = columnOf(t, "日付");
    for (std::size_t r = 0; r < t.size(); ++r) {
        Row parts =
            r == 0 ? Row{"年", "月", "日"} : Row{t[r][at].substr(0, 4), t[r][at].substr(5, 2), t[r][at].substr(8, 2)};
        t[r].erase(t[r].begin() + static_cast<long>(at));
        t[r].insert(t[r].begin() + static_cast<long>(at), parts.begin(), parts.end());
    }
    return t;
}

// Every horse named alike, told apart by a horse_id column as English
// exports write it: read, the horses stay apart.
Table horsesById(Table t) {
    const std::size_t name = columnOf(t, "馬名");
    for (std::size_t r = 0; r < t.size(); ++r) {
        t[r].push_back(r == 0 ? "horse_id" : "ID-" + t[r][name]);
        if (r > 0) t[r][name] = "同名";
    }
    return t;
}

// Columns before the rest, as a card copied from a page has them.
Table withCardColumns(Table t, const std::string& header) {
    for (std::size_t r = 0; r < t.size(); ++r) t[r].insert(t[r].begin(), r == 0 ? header : std::to_string(r));
    return t;
}

std::string text(const Table& t, char delimiter, bool quoteFirstHeaderCell = false) {
    std::string all;
    for (std::size_t r = 0; r < t.size(); ++r) {
        for (std::size_t c = 0; c < t[r].size(); ++c) {
            if (c > 0) all += delimiter;
            all += r == 0 && c == 0 && quoteFirstHeaderCell ? "\"" + t[r][c] + "\"" : t[r][c];
        }
        all += '\n';
    }
    return all;
}

std::string converted(const std::string& text, kestrova::encoding::Encoding from, kestrova::encoding::Encoding to) {
    kestrova::encoding::Converter converter(from, to);
    std::string out;
    EXPECT_FALSE(converter.convert(text, out));
    return out;
}

std::string cp932(const std::string& utf8) {
    return converted(utf8, kestrova::encoding::Encoding::Utf8, kestrova::encoding::Encoding::Cp932);
}

std::string utf8(const std::string& cp932) {
    return converted(cp932, kestrova::encoding::Encoding::Cp932, kestrova::encoding::Encoding::Utf8);
}

struct AgreementCase {
    const char* name;
    std::function<std::string()> bytes;  // the table's file
    std::vector<std::string> args;       // given to every reading
    std::string variants = {};           // a --variant-file, given to the variant's readings; empty: none
    std::string refusal = {};            // empty: read as the plain table is; else what every reading says
    bool cp932 = false;                  // the files, and so the output, in CP932
};

const std::string kPlainVariants = "date,venue,surface,variant\n2024/10/27,京都,芝,-1.5\n";

const AgreementCase kCases[] = {
    {"the_plain_table", [] { return text(plainTable(), ','); }, {}},
    {"a_date_header_kaisaibi", [] { return text(renamed(plainTable(), "日付", "開催日"), ','); }, {}},
    {"a_date_in_year_month_and_day_columns", [] { return text(dateInParts(plainTable()), ','); }, {}},
    {"horses_of_one_name_told_apart_by_horse_id", [] { return text(horsesById(plainTable()), ','); }, {}},
    {"a_card_header_with_a_quoted_comma_before_a_tab",
     [] { return text(withCardColumns(plainTable(), "枠,番"), '\t', true); },
     {}},
    {"tab_separated_with_delimiter_tab_and_a_tab_separated_variant_file",
     [] { return text(plainTable(), '\t'); },
     {"--delimiter", "tab"},
     "date\tvenue\tsurface\tvariant\n2024/10/27\t京都\t芝\t-1.5\n"},
    {"cp932_with_encoding_cp932", [] { return text(plainTable(), ','); }, {"--encoding", "cp932"}, {}, {}, true},
    {"utf8_with_encoding_cp932",
     [] { return text(plainTable(), ','); },
     {"--encoding", "cp932"},
     {},
     "table.csv:1: bytes that are not CP932 (Shift_JIS) in the header; input skipped"},
};

// The readings, each as a program's arguments before the table's name.
struct Reading {
    const char* name;
    std::string program;
    std::vector<std::string> args;
    bool variant;  // takes --variant-file
};

const Reading kReadings[] = {
    {"kestrova-rate", KESTROVA_RATE_PROGRAM, {}, false},
    {"kestrova-rate --variant", KESTROVA_RATE_PROGRAM, {"--variant"}, true},
    {"kestrova-form", KESTROVA_FORM_PROGRAM, {}, false},
    {"kestrova-form --adjusted", KESTROVA_FORM_PROGRAM, {"--adjusted"}, true},
    {"kestrova-form --entries", KESTROVA_FORM_PROGRAM, {"--entries", "table.csv"}, false},
};

std::string caseDirectory(const std::string& name) {
    return kScratch + "/agreement_" + name;
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

ProgramRun read(const Reading& reading, const std::string& directory, const std::vector<std::string>& args,
                bool variantFile) {
    ProgramCall call;
    call.program = reading.program;
    call.args = reading.args;
    call.args.insert(call.args.end(), args.begin(), args.end());
    if (reading.variant && variantFile) call.args.insert(call.args.end(), {"--variant-file", "variants.csv"});
    call.args.push_back("table.csv");
    call.directory = directory;
    return runProgram(call);
}

// What a reading made of the table, apart from how the table spelled its
// columns: kestrova-rate's added columns (the last two, or four with the
// variant) of each record; kestrova-form's figures of each horse, one line
// a horse, without the horse's name (which an identifier may stand beside);
// and what each said, without its name.
std::string readingOf(const Reading& reading, const ProgramRun& run, bool inCp932) {
    std::string made;
    std::stringstream out(inCp932 ? utf8(run.out) : run.out);
    const std::size_t added = reading.program == KESTROVA_RATE_PROGRAM ? (reading.variant ? 4 : 2) : 0;
    const bool entries = reading.args.size() > 0 && reading.args[0] == "--entries";
    std::size_t horseCells = 1;  // kestrova-form's horse, and its identifier when the inputs have them
    for (std::string line; std::getline(out, line);) {
        std::vector<std::string> cells;
        std::string cell;
        for (const char c : line) {
            if (c == ',' || c == '\t') {
                cells.push_back(cell);
                cell.clear();
            } else {
                cell += c;
            }
        }
        cells.push_back(cell);
        if (added == 0 && made.empty() && cells.size() > 1 && cells[1] == "horse-id") horseCells = 2;
        // A card's own columns come after the horse's figures: the first 12.
        const std::size_t from =
            added == 0 ? std::min(horseCells, cells.size()) : cells.size() - std::min(added, cells.size());
        const std::size_t to = entries ? std::min(horseCells + 12, cells.size()) : cells.size();
        for (std::size_t i = from; i < to; ++i) made += cells[i] + (i + 1 < to ? "," : "");
        made += "\n";
    }
    std::string said = run.err;
    for (const std::string prefix : {"kestrova-rate: ", "kestrova-form: "}) {
        for (std::size_t at; (at = said.find(prefix)) != std::string::npos;) said.erase(at, prefix.size());
    }
    // How --entries matched the card's horses (by identifier or by name)
    // follows from whether the card gives identifiers: not part of the reading.
    for (std::size_t at; (at = said.find("entries: ")) != std::string::npos;)
        said.erase(at, said.find('\n', at) == std::string::npos ? std::string::npos : said.find('\n', at) + 1 - at);
    return made + "said:\n" + said + "status " + std::to_string(run.status) + "\n";
}

class Agreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(Agreement, every_reading_reads_the_table_as_the_plain_one_or_every_one_refuses_it_alike) {
    const AgreementCase& c = GetParam();
    const std::string plain = caseDirectory(std::string(c.name) + "_plain");
    const std::string given = caseDirectory(c.name);
    for (const std::string& d : {plain, given}) std::filesystem::create_directories(d);
    write(plain + "/table.csv", text(plainTable(), ','));
    write(plain + "/variants.csv", kPlainVariants);
    const std::string variants = c.variants.empty() ? kPlainVariants : c.variants;
    write(given + "/table.csv", c.cp932 ? cp932(c.bytes()) : c.bytes());
    write(given + "/variants.csv", c.cp932 ? cp932(variants) : variants);
    for (const Reading& reading : kReadings) {
        SCOPED_TRACE(reading.name);
        for (const bool variantFile : {false, true}) {
            if (variantFile && !reading.variant) continue;
            SCOPED_TRACE(variantFile ? "with --variant-file" : "");
            const ProgramRun run = read(reading, given, c.args, variantFile || !c.variants.empty());
            if (!c.refusal.empty()) {
                // Each time the table is read (twice with --entries) it is
                // refused so, and nothing else is said of it.
                std::stringstream said(run.err);
                std::size_t refused = 0;
                for (std::string line; std::getline(said, line);) {
                    if (line.find("table.csv") == std::string::npos) continue;
                    EXPECT_EQ(line.substr(line.find(": ") + 2), c.refusal);
                    ++refused;
                }
                EXPECT_GT(refused, 0u) << run.err;
                EXPECT_EQ(run.status, 65);
                continue;
            }
            const ProgramRun expected = read(reading, plain, {}, variantFile || !c.variants.empty());
            EXPECT_EQ(expected.status, 0) << expected.err;
            EXPECT_EQ(readingOf(reading, run, c.cp932), readingOf(reading, expected, false));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, Agreement, ::testing::ValuesIn(kCases), kestrova::testing_support::CaseName{});

}  // namespace
