// Records rated on the user's lines: the index is the engine's on the line
// in place of the table's row, bit for bit; venues, goings and courses the
// lines do not cover are refused or keep the table's rows.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "kestrova/refusals.hpp"
#include "kestrova/speed_index.hpp"
#include "lib/fitted/line_book.hpp"
#include "lib/rating/rated_input.hpp"

namespace {

using namespace kestrova;
using fitted::CourseWord;
using fitted::LineBook;

// What a test compares of one rated record. The strings are copies, because the line they are
// taken from is filled again by each call of next.
struct Rated {
    std::string refusal;  // empty: rated
    std::string index;
    double sisuu = 0.0;
};

// Runs the whole path from text to index, so names, courses and times are read as they would be
// from a file. The options hold only a pointer to the book, which therefore has to outlive the
// input.
std::vector<Rated> rateAll(const std::string& text, const LineBook& book) {
    rate::InputOptions options;
    options.lines = &book;
    table::MemoryBytes bytes(text);
    // Reports are dropped here: a refused record is judged by the refusal it carries.
    rate::RatedInput input(bytes, "in", options, [](std::string_view, std::string_view) {});
    std::vector<Rated> out;
    for (rate::RatedLine line; input.next(line);) {
        // Lines of another kind, such as the header, are left out, so r[0] is the first record of
        // the text.
        if (line.kind != table::LineKind::Record) continue;
        const auto refusal = line.rating.refusal();
        out.push_back({refusal ? std::string(refusalName(*refusal)) : std::string(), std::string(line.rating.index()),
                       line.rating.result.sisuu()});
    }
    return out;
}

constexpr CoefficientPair kOiGood{0.0047190, 56.152};
constexpr CoefficientPair kTokyoTurf{0.0031, 55.4};

// One line for a venue beyond the ten and one for a venue among them. The flag decides whether the
// second counts, so the same book serves the tests that keep the table and those that replace it.
LineBook book(bool replaceBuiltin) {
    LineBook b(replaceBuiltin);
    b.add("大井", Surface::Dirt, Going::Good, CourseWord::None, kOiGood);
    b.add("東京", Surface::Turf, Going::Good, CourseWord::None, kTokyoTurf);
    return b;
}

// Comparing the bits is stricter than comparing doubles, where 0.0 equals -0.0 and a last-digit
// difference may not show in the printed index.
std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

const std::string kHeader = "venue,surface,distance,going,time\n";

// The expected values come from calling the engine with plain fields. The second record writes the
// venue as 大井11R and the surface as ダ, so it also shows that the names are normalised before the
// line is looked up.
TEST(RatedOnLines, gives_the_engines_index_on_the_fitted_line_to_the_last_bit) {
    const std::vector<Rated> r =
        rateAll(kHeader + "大井,ダート,1200,良,1:13.2\n大井11R,ダ,1800,良,1:53.7\n", book(false));
    ASSERT_EQ(r.size(), 2u);
    const SpeedIndexResult sprint =
        calculateSpeedIndexOnLine({"大井", "良", Surface::Dirt, "1200", "1", "13", "2"}, kOiGood);
    const SpeedIndexResult route =
        calculateSpeedIndexOnLine({"大井", "良", Surface::Dirt, "1800", "1", "53", "7"}, kOiGood);
    EXPECT_EQ(r[0].refusal, "");
    EXPECT_EQ(bits(r[0].sisuu), bits(sprint.sisuu()));
    EXPECT_EQ(r[0].index, sprint.displayText());
    EXPECT_EQ(r[1].refusal, "");
    EXPECT_EQ(bits(r[1].sisuu), bits(route.sisuu()));
    EXPECT_EQ(r[1].index, route.displayText());
}

struct RefusalCase {
    const char* name;
    std::string record;
    const char* refusal;
};

class RatedOnLinesRefusal : public testing::TestWithParam<RefusalCase> {};

// The book is built without replacing the table, and a refused record must leave its index text
// empty.
TEST_P(RatedOnLinesRefusal, says_why_a_record_has_no_index) {
    const std::vector<Rated> r = rateAll(kHeader + GetParam().record + "\n", book(false));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].refusal, GetParam().refusal);
    EXPECT_EQ(r[0].index, "");
}

// The first two records name a venue that has a line, but not for that going or surface: no-line.
// 川崎 is in neither source and gives venue-unknown. For 1:60.0 on 重 two reasons hold, and the time
// is told before the missing line.
INSTANTIATE_TEST_SUITE_P(
    Records, RatedOnLinesRefusal,
    testing::Values(
        RefusalCase{"a_going_of_the_venue_without_a_line", "大井,ダート,1200,重,1:13.2", "no-line"},
        RefusalCase{"a_surface_of_the_venue_without_a_line", "大井,芝,1200,良,1:13.2", "no-line"},
        RefusalCase{"a_going_no_table_knows", "大井,ダート,1200,やや重,1:13.2", "going-unknown"},
        // The engine's own refusals come first, as on the table.
        RefusalCase{"a_time_out_of_range_before_no_line", "大井,ダート,1200,重,1:60.0", "time-out-of-range"},
        RefusalCase{"a_venue_of_neither_the_table_nor_the_lines", "川崎,ダート,1200,良,1:13.2", "venue-unknown"}),
    kestrova::testing_support::CaseName());

TEST(RatedOnLines, rates_the_ten_venues_on_the_table_unless_the_lines_replace_it) {
    const std::string text = kHeader + "東京,芝,1600,良,1:33.5\n東京,芝,1600,重,1:35.0\n";
    const SpeedIndexResult table =
        calculateSpeedIndex(RaceEntryView{"東京", "良", Surface::Turf, "1600", "1", "33", "5"});
    const SpeedIndexResult fitted =
        calculateSpeedIndexOnLine({"東京", "良", Surface::Turf, "1600", "1", "33", "5"}, kTokyoTurf);
    const SpeedIndexResult heavy =
        calculateSpeedIndex(RaceEntryView{"東京", "重", Surface::Turf, "1600", "1", "35", "0"});
    // Guards the checks below: were the two texts equal, they could not show which line an index
    // came from.
    ASSERT_NE(table.displayText(), fitted.displayText());

    const std::vector<Rated> kept = rateAll(text, book(false));
    EXPECT_EQ(kept[0].index, table.displayText());
    // With the flag set, the 良 record moves to the fitted line. Replacement works line by line,
    // not for the venue as a whole.
    const std::vector<Rated> replaced = rateAll(text, book(true));
    EXPECT_EQ(replaced[0].index, fitted.displayText());
    // A going the lines give no line for keeps the table's row.
    EXPECT_EQ(replaced[1].index, heavy.displayText());
}

// At 1600 m the inner line gives 0.0050 * 1600 + 55 = 63.0 and the outer 0.0040 * 1600 + 56 =
// 62.4, so the same time of 1:42.0 is set against two different paces. The book has no line
// without a course for 門別, which leaves the third record nothing to fall back on.
TEST(RatedOnLines, rates_the_inner_and_outer_courses_on_their_own_lines) {
    LineBook b;
    b.add("門別", Surface::Dirt, Going::Good, CourseWord::Inner, {0.0050, 55.0});
    b.add("門別", Surface::Dirt, Going::Good, CourseWord::Outer, {0.0040, 56.0});
    const std::vector<Rated> r = rateAll(
        "venue,course,going,time\n門別,ダ右 内1600,良,1:42.0\n門別,ダ右 外1600,良,1:42.0\n門別,ダ1600,良,1:42.0\n", b);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(
        r[0].index,
        calculateSpeedIndexOnLine({"門別", "良", Surface::Dirt, "1600", "1", "42", "0"}, {0.0050, 55.0}).displayText());
    EXPECT_EQ(
        r[1].index,
        calculateSpeedIndexOnLine({"門別", "良", Surface::Dirt, "1600", "1", "42", "0"}, {0.0040, 56.0}).displayText());
    // A course word the lines have no line for, and none at all, has none.
    EXPECT_EQ(r[2].refusal, "no-line");
}

}  // namespace
