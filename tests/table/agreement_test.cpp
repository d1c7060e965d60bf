// Every program that reads a table of races given the same table: kestrova-rate,
// its --variant, kestrova-form, its --adjusted, and the same table as the race
// card of --entries. Each case of tests/table/agreement/cases.tsv writes the
// hand-worked card of the variant's tests in another form a user's file may
// take; every reading must read what the plain form reads (the same indices,
// variants, horses and refusals), or every one refuse it alike. The page's
// module reads the same cases (tests/web/agreement.mjs) and must write what
// these programs write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lib/table/encoding/converter.hpp"
#include "run_program.hpp"

namespace {

using kestrova::test::ProgramCall;
using kestrova::test::ProgramRun;
using kestrova::test::readFile;
using kestrova::test::runProgram;

const std::string kScratch = KESTROVA_TEST_SCRATCH_DIR;
const std::string kCases = std::string(KESTROVA_SOURCE_DIR) + "/tests/table/agreement";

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
    std::string name;
    std::string table;              // its file in tests/table/agreement
    std::vector<std::string> args;  // given to every reading
    std::string variants = {};      // a variant file, given to the variant's readings; empty: none
    std::string refusal = {};       // empty: read as the plain table is; else what every reading says
    bool cp932 = false;             // the files, and so the output, in CP932
    friend void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<std::string> split(const std::string& line, char at) {
    std::vector<std::string> parts;
    std::stringstream s(line);
    for (std::string part; std::getline(s, part, at);) parts.push_back(part);
    if (!line.empty() && line.back() == at) parts.emplace_back();
    return parts;
}

// The cases of tests/table/agreement/cases.tsv, which the page's test reads too.
std::vector<AgreementCase> agreementCases() {
    std::stringstream lines(readFile(kCases + "/cases.tsv"));
    std::vector<AgreementCase> cases;
    bool header = true;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with("#")) continue;
        if (std::exchange(header, false)) continue;
        const std::vector<std::string> f = split(line, '\t');
        if (f.size() != 6) throw std::runtime_error("cases.tsv: not six fields: " + line);
        std::vector<std::string> args;
        for (const std::string& a : split(f[2], ' ')) {
            if (!a.empty()) args.push_back(a);
        }
        cases.push_back(
            {f[0], f[1], args, f[3].empty() ? std::string{} : readFile(kCases + "/" + f[3]), f[5], f[4] == "cp932"});
    }
    return cases;
}

const std::string kPlainVariants = readFile(kCases + "/variants.csv");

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
    const std::string plain = caseDirectory(c.name + "_plain");
    const std::string given = caseDirectory(c.name);
    for (const std::string& d : {plain, given}) std::filesystem::create_directories(d);
    write(plain + "/table.csv", readFile(kCases + "/plain.csv"));
    write(plain + "/variants.csv", kPlainVariants);
    const std::string variants = c.variants.empty() ? kPlainVariants : c.variants;
    const std::string table = readFile(kCases + "/" + c.table);
    write(given + "/table.csv", c.cp932 ? cp932(table) : table);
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

INSTANTIATE_TEST_SUITE_P(Tables, Agreement, ::testing::ValuesIn(agreementCases()),
                         [](const ::testing::TestParamInfo<AgreementCase>& c) { return c.param.name; });

}  // namespace
