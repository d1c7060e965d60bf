// The rating layer on inputs in memory: where the header is, how lines are
// split, what comes out for each line, and what is reported.
#include "lib/rating/rated_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lib/refusals/refusals.hpp"

namespace {

using namespace kestrova;
using namespace kestrova::rate;

// One line as the layer gave it: its kind, line number, fields joined with |
// (or the text of a line above the header), and the index or refusal.
struct Seen {
    table::LineKind kind;
    std::size_t line;
    std::string fields;
    // Stays empty for a header or a line above it. A record has its refusal's name here if it was
    // refused and otherwise its index, so one string tells both outcomes apart.
    std::string result;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when two lists of lines
// differ. The kind is shown as its number.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << static_cast<int>(s.kind) << " line " << s.line << " [" << s.fields << "] " << s.result;
}

// What one pass over an input gave, copied into strings of its own, so that a test can look at it
// after the reader and its bytes are gone.
struct Outcome {
    std::vector<Seen> lines;
    std::vector<std::string> reports;
    bool usable = false;
    bool dataError = false;
    bool usageError = false;
    char delimiter = 0;
};

// Drives one input from start to end. Usability and delimiter are asked before the first line is
// fetched, so both must be settled once the reader is constructed. The error flags are asked after
// the last line, because a bad record can raise one midway through an input that was usable.
Outcome rateText(std::string_view text, const InputOptions& options = {}) {
    table::MemoryBytes bytes(text);
    Outcome run;
    // The callback holds a reference to run, which is declared before the reader and so outlives
    // it. The place already carries name and line, so a report reads like "in:3: bytes that are
    // not UTF-8".
    RatedInput input(bytes, "in", options, [&](std::string_view where, std::string_view what) {
        run.reports.push_back(std::string(where) + ": " + std::string(what));
    });
    run.usable = input.usable();
    run.delimiter = input.delimiter();
    // The loop does not depend on usable(): an input without a usable header is asked for its
    // lines too. The same line object is filled again on each turn, which is why its parts are
    // copied into a Seen.
    for (RatedLine line; input.next(line);) {
        Seen s{line.kind, line.line, {}, {}};
        if (line.kind == table::LineKind::Above) s.fields = line.record->text;
        // The bar goes before each field but the first, so empty fields at the end stay visible:
        // four values padded to six cells end in "2:24.3||".
        for (std::size_t i = 0; i < line.fields.size(); ++i) {
            if (i > 0) s.fields += '|';
            s.fields += line.fields[i];
        }
        if (line.kind == table::LineKind::Record) {
            // The refusal is asked for first, and the index is read only when there is none.
            const auto r = line.rating.refusal();
            s.result = r ? std::string(refusalName(*r)) : std::string(line.rating.index());
        }
        run.lines.push_back(std::move(s));
    }
    run.dataError = input.dataError();
    run.usageError = input.usageError();
    return run;
}

// Ends in its line feed, so a test can append records directly. Its four cells give venue, going,
// course and time, which is enough to rate a record.
constexpr std::string_view kHeader = "開催,馬場,コース,タイム\n";

TEST(RatedInput, title_lines_above_the_header_come_out_as_they_are) {
    const Outcome run =
        rateText("2024年 東京優駿\n\n\"第91回\",日本ダービー\n開催,馬場,コース,タイム\n東京,良,芝2400,2:24.3\n");
    ASSERT_TRUE(run.usable);
    const std::vector<Seen> want{
        {table::LineKind::Above, 1, "2024年 東京優駿", ""},
        {table::LineKind::Above, 2, "", ""},
        {table::LineKind::Above, 3, "\"第91回\",日本ダービー", ""},
        {table::LineKind::Header, 4, "開催|馬場|コース|タイム", ""},
        {table::LineKind::Record, 5, "東京|良|芝2400|2:24.3", "94.6"},
    };
    EXPECT_EQ(run.lines, want);
    EXPECT_TRUE(run.reports.empty());
}

TEST(RatedInput, a_header_below_the_tenth_line_is_not_looked_for) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += "title\n";
    text += std::string(kHeader) + "東京,良,芝2400,2:24.3\n";
    const Outcome run = rateText(text);
    EXPECT_FALSE(run.usable);
    EXPECT_TRUE(run.dataError);
    ASSERT_FALSE(run.reports.empty());
    EXPECT_EQ(run.reports[0], "in:1: header lacks the column \"venue\" (\"開催地\")");
    // Six bytes are "title" and its line feed, so the cut leaves nine title lines above the
    // header.
    EXPECT_TRUE(rateText(text.substr(6)).usable);  // one title line fewer: the header is the tenth line
}

// The header line tells the delimiter; commas in the fields of a
// tab-separated table stay in them, as a table copied from a page has them.
TEST(RatedInput, a_header_with_tabs_and_no_comma_makes_the_input_tab_separated) {
    const Outcome run = rateText("馬名\t開催\t馬場\tコース\tタイム\nA,B\t東京\t良\t芝2400\t2:24.3\n");
    ASSERT_TRUE(run.usable);
    EXPECT_EQ(run.delimiter, '\t');
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[1].fields, "A,B|東京|良|芝2400|2:24.3");
    EXPECT_EQ(run.lines[1].result, "94.6");
}

TEST(RatedInput, a_comma_outside_quotes_keeps_the_input_comma_separated) {
    // The header has both a tab and a comma, and the comma decides. The tabs then stay attached to
    // the course cell and its value, and the record is rated all the same.
    const Outcome run = rateText("開催,馬場,コース\t,タイム\n東京,良,芝2400\t,2:24.3\n");
    // The message is built only when the assertion fails, and it checks for an empty list first
    // because an unusable input need not have left a report.
    ASSERT_TRUE(run.usable) << (run.reports.empty() ? "" : run.reports[0]);
    EXPECT_EQ(run.delimiter, ',');
    EXPECT_EQ(run.lines[1].result, "94.6");
}

TEST(RatedInput, a_comma_inside_quotes_does_not_keep_a_tab_separated_header_from_tabs) {
    // The header's one comma is inside a quoted cell that also holds doubled quotes, so it does
    // not count when the delimiter is chosen. In the record, "a,b" loses its quotes but keeps its
    // comma.
    const Outcome run =
        rateText("開催\t馬場\t\"備考,\"\"注\"\"\"\tコース\tタイム\n東京\t良\t\"a,b\"\t芝2400\t2:24.3\n");
    ASSERT_TRUE(run.usable) << (run.reports.empty() ? "" : run.reports[0]);
    EXPECT_EQ(run.delimiter, '\t');
    EXPECT_EQ(run.lines[1].fields, "東京|良|a,b|芝2400|2:24.3");
}

TEST(RatedInput, a_tab_inside_quotes_does_not_make_a_tab_separated_header) {
    const Outcome run = rateText("\"備考\t\",開催,馬場,コース,タイム\n1,東京,良,芝2400,2:24.3\n");
    ASSERT_TRUE(run.usable);
    EXPECT_EQ(run.delimiter, ',');
    EXPECT_EQ(run.lines[1].result, "94.6");
}

TEST(RatedInput, a_forced_delimiter_is_used_for_every_line) {
    InputOptions options;
    options.delimiter = '\t';
    // The comma does not split the first field, so the venue is read as "東京,1", which matches no
    // known venue. The refusal shows that the value was not cut at the comma.
    const Outcome run = rateText("開催\t馬場\tコース\tタイム\n東京,1\t良\t芝2400\t2:24.3\n", options);
    ASSERT_TRUE(run.usable);
    EXPECT_EQ(run.lines[1].fields, "東京,1|良|芝2400|2:24.3");
    EXPECT_EQ(run.lines[1].result, "venue-unknown");
    EXPECT_FALSE(rateText(std::string(kHeader), options).usable);  // one cell: no header
}

TEST(RatedInput, a_short_record_is_padded_and_a_long_one_is_refused) {
    // The header has six cells. The first record has four fields and gains two empty ones; the
    // second has seven and is refused, although its first four are the values that rate to 94.6.
    const Outcome run =
        rateText("開催,馬場,コース,タイム,着順,備考\n東京,良,芝2400,2:24.3\n東京,良,芝2400,2:24.3,1,,x\n");
    ASSERT_TRUE(run.usable);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[1].fields, "東京|良|芝2400|2:24.3||");
    EXPECT_EQ(run.lines[1].result, "94.6");
    EXPECT_EQ(run.lines[2].result, "wrong-field-count");
}

TEST(RatedInput, header_cells_are_read_without_blanks_and_half_width_kana_as_full_width) {
    const Outcome run = rateText("開催 ,\u3000馬場,ｺｰｽ\t,タイム\n東京,良,芝2400,2:24.3\n");
    ASSERT_TRUE(run.usable) << (run.reports.empty() ? "" : run.reports[0]);
    EXPECT_EQ(run.lines[0].fields, "開催 |\u3000馬場|ｺｰｽ\t|タイム");  // spelled as in the file
    EXPECT_EQ(run.lines[1].result, "94.6");
}

TEST(RatedInput, two_cells_for_the_venue_are_named_as_spelled_and_one_can_be_chosen) {
    const std::string text = "場所,開催 ,馬場,コース,タイム\n東京,5東京8,良,芝2400,2:24.3\n";
    const Outcome both = rateText(text);
    EXPECT_FALSE(both.usable);
    EXPECT_TRUE(both.dataError);
    ASSERT_EQ(both.reports.size(), 1u);
    EXPECT_EQ(both.reports[0],
              "in:1: header names the venue twice, in \"場所\" and \"開催 \"; pick one with --column venue=場所");
    InputOptions options;
    // The choice is given without the blank that follows the cell in the header, and it still
    // matches. The chosen column holds "5東京8", which gives the same index as plain 東京.
    options.cells[static_cast<std::size_t>(Column::Venue)] = "開催";
    const Outcome chosen = rateText(text, options);
    ASSERT_TRUE(chosen.usable);
    EXPECT_EQ(chosen.lines[1].result, "94.6");
    // A chosen cell that the header lacks makes the input unusable; the reader does not fall back
    // on the two venue cells that are there.
    options.cells[static_cast<std::size_t>(Column::Venue)] = "場名";
    const Outcome absent = rateText(text, options);
    EXPECT_FALSE(absent.usable);
    ASSERT_FALSE(absent.reports.empty());
    EXPECT_EQ(absent.reports[0], "in:1: header has no cell \"場名\" (--column venue=場名)");
}

TEST(RatedInput, a_cell_of_any_name_can_be_chosen_for_a_quantity) {
    InputOptions options;
    options.cells[static_cast<std::size_t>(Column::Venue)] = "レース場";
    const Outcome run = rateText("レース場,馬場,コース,タイム\n阪神,良,芝1600,1:34.0\n", options);
    ASSERT_TRUE(run.usable);
    EXPECT_EQ(run.lines[1].result, "96.2");
}

struct OverlapCase {
    const char* name;
    Column option;
    const char* header;
    const char* message;
};

// Quantities clash by what they cover, not just by name. A course holds both surface and distance,
// so --course collides with a distance column and --surface with a course column.
const OverlapCase kOverlaps[] = {
    {"venue", Column::Venue, "開催,馬場,コース,タイム", "--venue is given, but the header has the column \"開催\""},
    {"course_over_course", Column::Course, "開催,馬場,コース,タイム",
     "--course is given, but the header has the column \"コース\""},
    {"course_over_distance", Column::Course, "開催,馬場,距離,タイム",
     "--course is given, but the header has the column \"距離\""},
    {"surface_over_course", Column::Surface, "開催,馬場,コース,タイム",
     "--surface is given, but the header has the column \"コース\""},
    {"distance_over_distance", Column::Distance, "開催,馬場,芝ダ,距離,タイム",
     "--distance is given, but the header has the column \"距離\""},
};

class RaceValueOverlap : public testing::TestWithParam<OverlapCase> {};

// A value given for a column the input has would silently win or lose:
// the input is not rated, and the run ends as a usage error.
TEST_P(RaceValueOverlap, is_a_usage_error_naming_the_column) {
    InputOptions options;
    // The same value serves each option, even a distance. The one report expected is about the
    // header, so the clash is found without the value being judged.
    options.values[static_cast<std::size_t>(GetParam().option)] = "東京";
    const Outcome run = rateText(std::string(GetParam().header) + "\n東京,良,芝2400,2:24.3\n", options);
    EXPECT_FALSE(run.usable);
    EXPECT_TRUE(run.usageError);
    ASSERT_EQ(run.reports.size(), 1u);
    EXPECT_EQ(run.reports[0], "in:1: " + std::string(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Options, RaceValueOverlap, testing::ValuesIn(kOverlaps),
                         [](const testing::TestParamInfo<OverlapCase>& c) { return std::string(c.param.name); });

// Under a forced encoding nothing is silent: each record that does not
// decode is refused, and the first of them is named.
TEST(RatedInput, records_not_in_a_forced_encoding_are_malformed_and_the_first_is_named) {
    const std::string text = std::string(kHeader) + "東京,良,芝2400,2:24.3\n\x93\x8C\x8B\x9E,良,芝2400,2:24.3\n" +
                             "\x93\x8C\x8B\x9E,良,芝2400,2:24.3\n東京,良,芝2400,2:24.3\n";
    InputOptions options;
    options.encoding = encoding::Encoding::Utf8;
    const Outcome run = rateText(text, options);
    ASSERT_TRUE(run.usable);
    // The header and four records: a record that does not decode still comes out as a line, so
    // later records keep their places and line numbers.
    ASSERT_EQ(run.lines.size(), 5u);
    EXPECT_EQ(run.lines[1].result, "94.6");
    EXPECT_EQ(run.lines[2].result, "malformed-record");
    EXPECT_EQ(run.lines[3].result, "malformed-record");
    EXPECT_EQ(run.lines[4].result, "94.6");
    EXPECT_TRUE(run.dataError);
    EXPECT_EQ(run.reports, std::vector<std::string>{"in:3: bytes that are not UTF-8"});
}

TEST(RatedInput, a_header_not_in_a_forced_encoding_skips_the_input_and_says_so) {
    InputOptions options;
    options.encoding = encoding::Encoding::Utf8;
    const Outcome run =
        rateText("\x8A\x4A\x8D\xC3,\x94\x6E\x8F\xEA,\x83\x52\x81\x5B\x83\x58,\x83\x5E\x83\x43\x83\x80\n",
                 options);  // 開催,馬場,コース,タイム in CP932
    EXPECT_FALSE(run.usable);
    EXPECT_TRUE(run.dataError);
    EXPECT_EQ(run.reports, std::vector<std::string>{"in:1: bytes that are not UTF-8 in the header; input skipped"});
}

// CP932 told from the bytes: the fields the rater reads come in UTF-8, and
// every field when asked, as a front end that shows horse names needs them.
TEST(RatedInput, cp932_fields_come_in_utf8) {
    // The digits of 2400 are written as escapes because a hexadecimal escape takes in each hex
    // digit that follows it; a plain "2400" after \xC5 would be read as part of that escape.
    const std::string text = "\x94\x6E\x96\xBC," + std::string("\x8A\x4A\x8D\xC3,\x94\x6E\x8F\xEA,") +
                             "\x83\x52\x81\x5B\x83\x58,\x83\x5E\x83\x43\x83\x80\n" +
                             "\x83\x65\x83\x58\x83\x67,\x93\x8C\x8B\x9E,\x97\xC7,\x8E\xC5\x32\x34\x30\x30,2:24.3\n";
    const Outcome some = rateText(text);
    ASSERT_TRUE(some.usable);
    EXPECT_EQ(some.lines[0].fields, "馬名|開催|馬場|コース|タイム");
    // The horse name is not needed for rating, so it keeps its CP932 bytes while the four fields
    // beside it are converted. The header cells above are converted throughout.
    EXPECT_EQ(some.lines[1].fields, "\x83\x65\x83\x58\x83\x67|東京|良|芝2400|2:24.3");
    EXPECT_EQ(some.lines[1].result, "94.6");
    InputOptions options;
    options.everyFieldInUtf8 = true;
    EXPECT_EQ(rateText(text, options).lines[1].fields, "テスト|東京|良|芝2400|2:24.3");
}

// A second pass over the same bytes gives the same lines: a caller may read
// an input twice.
TEST(RatedInput, the_same_bytes_rate_the_same_twice) {
    const std::string text = "題\n" + std::string(kHeader) + "東京,良,芝2400,2:24.3\n大井,良,ダ1200,1:12.5\n";
    const Outcome first = rateText(text);
    EXPECT_EQ(rateText(text).lines, first.lines);
    // Without this count, two passes that both gave nothing would also compare equal.
    EXPECT_EQ(first.lines.size(), 4u);
}

}  // namespace

#include "rate/output_sink.hpp"
#include "rate/rate_run.hpp"

namespace {

// Bytes in, bytes out, no file: the run keeps the input's encoding and
// delimiter, and its reports go where the caller says.
TEST(RateRun, bytes_in_memory_come_back_in_their_encoding_and_delimiter) {
    const std::string cp932 =
        "\x8A\x4A\x8D\xC3\t\x94\x6E\x8F\xEA\t\x83\x52\x81\x5B\x83\x58\t\x83\x5E\x83\x43\x83\x80\n"
        "\x93\x8C\x8B\x9E\t\x97\xC7\t\x8E\xC5\x32\x34\x30\x30\t2:24.3\n"
        "\x93\x8C\x8B\x9E\t\x97\xC7\t\x8E\xC5\x32\x34\x30\x30\t\n";  // 開催 馬場 コース タイム
    std::string out;
    std::vector<std::string> reports;
    {
        // The sink writes into out, which is declared outside the block and so outlives it. The
        // flush below has to come before out is compared, as records may still be in the buffer.
        OutputSink sink(out);
        RunOptions options;
        options.japanese = true;
        RateRun run(sink, options, [&](std::string_view where, std::string_view what) {
            reports.push_back(std::string(where) + ": " + std::string(what));
        });
        table::MemoryBytes bytes(cp932);
        run.rateInput(bytes, "page");
        sink.flush();
        // The second record is refused for its missing time, yet the status is 0: a refusal of
        // this kind is a result and not an error in the input.
        EXPECT_EQ(run.exitStatus(), 0);
    }
    // The first record ends in 94.6, a tab and an empty refusal. In the second, three tabs in a
    // row enclose an empty time and an empty index, and the refusal text follows in CP932 like the
    // fields before it.
    const std::string want =
        cp932.substr(0, cp932.find('\n')) + "\tindex\trefusal\n" +
        "\x93\x8C\x8B\x9E\t\x97\xC7\t\x8E\xC5\x32\x34\x30\x30\t2:24.3\t94.6\t\n" +
        "\x93\x8C\x8B\x9E\t\x97\xC7\t\x8E\xC5\x32\x34\x30\x30\t\t\t\x83\x5E\x83\x43\x83\x80\x82\xC8"
        "\x82\xB5\n";  // タイムなし
    EXPECT_EQ(out, want);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
