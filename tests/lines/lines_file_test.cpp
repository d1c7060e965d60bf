// A lines file read into the book: its forms, its header names, the rows it
// sets, sets aside and reports.
#include "lib/fitted/lines_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "case_name.hpp"
#include "common/exit_status.hpp"
#include "lib/table/encoding/converter.hpp"

namespace {

using namespace kestrova;
using fitted::CourseWord;
using fitted::LineBook;

// What one read gives back: the exit status and each report joined into one "where: what" string,
// so that a test can compare status, order and wording at once.
struct Read {
    int status;
    std::vector<std::string> reports;
};

// Feeds the text to the reader from memory under the fixed name lines.csv, which is why the
// expected reports begin with that name. The book is the caller's and is added to, so each test
// starts with one of its own.
Read readText(const std::string& text, LineBook& book) {
    Read r;
    table::MemoryBytes bytes(text);
    // Both views are copied into a string here, so the reports can be looked at after the reader
    // has returned.
    r.status = fitted::readLines(bytes, "lines.csv", book, [&](std::string_view where, std::string_view what) {
        r.reports.push_back(std::string(where) + ": " + std::string(what));
    });
    return r;
}

// Gives nothing both for a venue the book does not hold and for a venue without a line for this
// surface, going and course. A test that must tell the two apart asks linesOf itself.
std::optional<CoefficientPair> lineAt(const LineBook& book, std::string_view venue, Surface s, Going g,
                                      CourseWord w = CourseWord::None) {
    const fitted::VenueLines* lines = book.linesOf(venue);
    return lines ? lines->find(s, g, w) : std::nullopt;
}

// The second row has empty a and b and a status other than ok: it must be passed over in silence,
// since reading its empty coefficients as numbers would report it as a bad row.
const std::string kOutput =
    "venue,surface,going,a,b,races,distances,residual-sd,status\n"
    "大井,ダート,良,0.0047190,56.152,597,6,0.402,ok\n"
    "大井,ダート,重,,,12,3,,too-few-races\n"
    "川崎競馬場,ダ,稍,0.005,55.5,40,4,0.5,ok\n";

TEST(LinesFile, sets_the_ok_rows_of_kestrova_lines_output_and_passes_over_the_others) {
    LineBook book;
    const Read r = readText(kOutput, book);
    EXPECT_EQ(r.status, tools::kExitOk);
    EXPECT_TRUE(r.reports.empty());
    EXPECT_EQ(lineAt(book, "大井", Surface::Dirt, Going::Good), (CoefficientPair{0.0047190, 56.152}));
    // The venue is in the book through its 良 row, so what is missing here is the 重 line alone.
    EXPECT_FALSE(lineAt(book, "大井", Surface::Dirt, Going::Heavy));
    // Names read as any field's: 川崎競馬場 is 川崎, ダ is dirt, 稍 is 稍重.
    EXPECT_EQ(lineAt(book, "川崎", Surface::Dirt, Going::SlightlyHeavy), (CoefficientPair{0.005, 55.5}));
    // The venue written 川崎競馬場 is listed under its short name, the same key that the lookup above
    // uses.
    EXPECT_EQ(book.otherVenues(), (std::vector<std::string>{"大井", "川崎"}));
}

// There is no status column here, and the row is set all the same: a row is passed over for its
// status only where the file gives one.
TEST(LinesFile, reads_japanese_headers_tabs_and_cp932) {
    const std::string utf8 = "開催地\t芝・ダート\t馬場状態\t係数a\t係数b\n名古屋\tダート\t不良\t0.0051\t54.9\n";
    std::string cp932;
    // The bytes are converted at run time from the UTF-8 literal, so the reader has to find the
    // encoding from the content; nothing in the call tells it.
    encoding::Converter(encoding::Encoding::Utf8, encoding::Encoding::Cp932).convert(utf8, cp932);
    LineBook book;
    const Read r = readText(cp932, book);
    EXPECT_EQ(r.status, tools::kExitOk);
    EXPECT_EQ(lineAt(book, "名古屋", Surface::Dirt, Going::Bad), (CoefficientPair{0.0051, 54.9}));
}

// Three rows share venue, surface and going and differ by course alone, so they are three keys and
// none is reported as a second line.
TEST(LinesFile, keeps_the_lines_of_the_courses_apart_and_falls_back_on_the_venues_own) {
    LineBook book;
    const Read r = readText(
        "venue,surface,going,course,a,b,status\n"
        "門別,ダート,良,内,0.0050,55.0,ok\n"
        "門別,ダート,良,外,0.0040,56.0,ok\n"
        "門別,ダート,良,,0.0045,55.5,ok\n",
        book);
    EXPECT_EQ(r.status, tools::kExitOk);
    EXPECT_TRUE(book.byCourse());
    EXPECT_EQ(lineAt(book, "門別", Surface::Dirt, Going::Good, CourseWord::Inner)->a, 0.0050);
    EXPECT_EQ(lineAt(book, "門別", Surface::Dirt, Going::Good, CourseWord::Outer)->a, 0.0040);
    // No row names the straight course, so the lookup falls back on the row whose course is empty
    // and gives 0.0045, not the 0.0050 or 0.0040 of the named courses.
    EXPECT_EQ(lineAt(book, "門別", Surface::Dirt, Going::Good, CourseWord::Straight)->a, 0.0045);
}

// One text is read into two books, so the flag given to the constructor is the whole difference.
// Setting a row aside is no error: the status stays ok and the count alone tells of it.
TEST(LinesFile, sets_aside_the_ten_venues_rows_unless_told_to_replace_the_builtin_lines) {
    const std::string text = "venue,surface,going,a,b\n東京,芝,良,0.003,55.1\n大井,ダート,良,0.0047,56.1\n";
    LineBook keep;
    EXPECT_EQ(readText(text, keep).status, tools::kExitOk);
    EXPECT_EQ(keep.setAside(), 1u);
    EXPECT_FALSE(keep.replacesBuiltin());
    EXPECT_FALSE(keep.linesOf("東京"));
    LineBook replace(true);
    EXPECT_EQ(readText(text, replace).status, tools::kExitOk);
    EXPECT_EQ(replace.setAside(), 0u);
    EXPECT_TRUE(replace.replacesBuiltin());
    EXPECT_EQ(lineAt(replace, "東京", Surface::Turf, Going::Good), (CoefficientPair{0.003, 55.1}));
}

// A row that cannot be used, and the reason expected after its file and line number.
struct BadRow {
    const char* name;
    std::string row;
    std::string report;
};

class LinesFileBadRow : public testing::TestWithParam<BadRow> {};

TEST_P(LinesFileBadRow, is_reported_with_its_line_and_skipped) {
    LineBook book;
    const Read r = readText(
        "venue,surface,going,a,b\n大井,ダート,良,0.0047,56.1\n" + GetParam().row + "\n園田,ダート,良,0.005,55\n", book);
    EXPECT_EQ(r.status, tools::kExitDataError);
    EXPECT_EQ(r.reports, (std::vector<std::string>{"lines.csv:3: " + GetParam().report}));
    EXPECT_TRUE(lineAt(book, "大井", Surface::Dirt, Going::Good));
    EXPECT_TRUE(lineAt(book, "園田", Surface::Dirt, Going::Good));
}

// Each row breaks one rule and is otherwise well formed, so exactly one report is expected. The
// repeated key has other coefficients than the 大井 row before it and is still refused: the first
// row stands.
INSTANTIATE_TEST_SUITE_P(
    Rows, LinesFileBadRow,
    testing::Values(BadRow{"no_venue", ",ダート,良,0.005,55", "no venue"},
                    BadRow{"jump_race", "大井,障,良,0.005,55", "a surface that is neither turf nor dirt"},
                    BadRow{"no_going", "大井,ダート,,0.005,55", "a going that is none of 良, 稍重, 重, 不良"},
                    BadRow{"slope_no_number", "大井,ダート,重,abc,55", "a or b is no number"},
                    BadRow{"intercept_missing", "大井,ダート,重,0.005,", "a or b is no number"},
                    BadRow{"second_line_for_a_key", "大井,ダート,良,0.006,54",
                           "a second line for a venue, surface, going and course the file gives already; the first "
                           "stands"},
                    BadRow{"broken_quoting", "大井,\"ダート\"x,良,0.005,55",
                           "malformed record: text after a closing quote"}),
    kestrova::testing_support::CaseName());

TEST(LinesFile, without_the_columns_it_needs_sets_nothing) {
    LineBook book;
    const Read r = readText("venue,surface,a,b\n大井,ダート,0.0047,56.1\n", book);
    EXPECT_EQ(r.status, tools::kExitDataError);
    EXPECT_EQ(r.reports, (std::vector<std::string>{"lines.csv:1: header lacks the column \"going\""}));
    EXPECT_TRUE(book.empty());
}

// A file that cannot be opened has a status apart from that of bad data, and it too is reported
// just once.
TEST(LinesFile, that_is_missing_is_no_input) {
    LineBook book;
    std::vector<std::string> reports;
    const int status = fitted::readLinesFile(
        "no/such/lines.csv", book, [&](std::string_view, std::string_view) { reports.emplace_back("reported"); });
    EXPECT_EQ(status, tools::kExitNoInput);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
