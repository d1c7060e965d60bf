// Every standard-pace line against the table as the design gives it, each
// with one race rated on it: a one-digit slip in any of the 80 rows fails.
// The expected indices were worked out apart from the engine, step by step
// in double arithmetic from the design's own figures.
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.hpp"
#include "kestrova/coefficient_table.hpp"
#include "kestrova/speed_index.hpp"

namespace kestrova {
namespace {

using testing_support::CaseName;

// One line of the table and one race on it. The three keys, surface, venue and going, serve both
// as the arguments of the lookup and as the entry of the race, so a case cannot test one line and
// rate another.
struct StandardPaceRow {
    const char* name;  // the row's identifier
    Surface surface;
    const char* venue;
    const char* going;
    // A straight line in the distance: the first figure times the metres, plus the second, gives
    // the standard seconds per 1000 m. For the first row at 1600 m that is 0.0029 * 1600 + 54.447
    // = 59.087.
    CoefficientPair pair;
    // A race a little faster than the line's standard time, and its index.
    const char* kyori;
    // The time is kept as texts, like the distance, because the calculation is given texts and
    // reads the numbers itself.
    const char* fun;
    const char* byo;
    const char* ss;
    // Compared as text, so the form counts as well: a whole index is written "91" or "92", without
    // ".0".
    const char* displayText;
};

// Names the row in gtest's messages; the default would be a dump of the struct's bytes, mostly
// pointers.
std::ostream& operator<<(std::ostream& os, const StandardPaceRow& r) {
    return os << r.name;
}

constexpr Surface T = Surface::Turf;
constexpr Surface D = Surface::Dirt;

// Turf rows race over 1600 m and dirt rows over 1400 m, below 2000 m, where the line is read at
// the entered distance. The first row: 93.9 s over 1600 m is 58.6875 s per 1000 m; less the line's
// 59.087, plus 60.247, the Kyoto good turf line at 2000 m, it is 59.8475. Floored to hundredths
// that is 59.84, and (59 - 59.84) * 10 + 100 gives 91.6.
constexpr StandardPaceRow kRows[] = {
    {"skyoto_sub", T, "京都", "良", {0.0029, 54.447}, "1600", "1", "33", "9", "91.6"},
    {"sykyoto_sub", T, "京都", "稍重", {0.0031, 54.343}, "1600", "1", "34", "3", "91.2"},
    {"sokyoto_sub", T, "京都", "重", {0.0035, 54.1}, "1600", "1", "34", "9", "91.5"},
    {"sfkyoto_sub", T, "京都", "不良", {0.004, 53.746}, "1600", "1", "35", "6", "91.5"},
    {"shansin_sub", T, "阪神", "良", {0.0032, 54.494}, "1600", "1", "34", "8", "91.2"},
    {"syhansin_sub", T, "阪神", "稍重", {0.0033, 54.7}, "1600", "1", "35", "4", "91.1"},
    {"sohansin_sub", T, "阪神", "重", {0.0035, 54.55}, "1600", "1", "35", "6", "91.6"},
    {"sfhansin_sub", T, "阪神", "不良", {0.0037, 54.667}, "1600", "1", "36", "3", "91.6"},
    {"ssapporo_sub", T, "札幌", "良", {0.0032, 54.808}, "1600", "1", "35", "3", "91.2"},
    {"sysapporo_sub", T, "札幌", "稍重", {0.0033, 55.175}, "1600", "1", "36", "1", "91.5"},
    {"sosapporo_sub", T, "札幌", "重", {0.0033, 55.8}, "1600", "1", "37", "1", "91.5"},
    {"sfsapporo_sub", T, "札幌", "不良", {0.0033, 56.5}, "1600", "1", "38", "2", "91.6"},
    {"skokura_sub", T, "小倉", "良", {0.0038, 53.461}, "1600", "1", "34", "7", "91.1"},
    {"sykokura_sub", T, "小倉", "稍重", {0.0038, 53.85}, "1600", "1", "35", "3", "91.3"},
    {"sokokura_sub", T, "小倉", "重", {0.004, 53.8}, "1600", "1", "35", "7", "91.5"},
    {"sfkokura_sub", T, "小倉", "不良", {0.0042, 53.808}, "1600", "1", "36", "2", "91.6"},
    {"sniigata_sub", T, "新潟", "良", {0.0036, 53.591}, "1600", "1", "34", "4", "91.1"},
    {"syniigata_sub", T, "新潟", "稍重", {0.0036, 54}, "1600", "1", "35", "0", "91.4"},
    {"soniigata_sub", T, "新潟", "重", {0.0036, 54.402}, "1600", "1", "35", "7", "91.1"},
    {"sfniigata_sub", T, "新潟", "不良", {0.0038, 54.464}, "1600", "1", "36", "3", "91.1"},
    {"styukyo_sub", T, "中京", "良", {0.0034, 54.3}, "1600", "1", "35", "0", "91.2"},
    {"sytyukyo_sub", T, "中京", "稍重", {0.0041, 54.3}, "1600", "1", "36", "8", "91.2"},
    {"sotyukyo_sub", T, "中京", "重", {0.0042, 55}, "1600", "1", "38", "2", "91"},
    {"sftyukyo_sub", T, "中京", "不良", {0.0042, 55.617}, "1600", "1", "39", "1", "91.6"},
    {"snakayama_sub", T, "中山", "良", {0.0035, 54.143}, "1600", "1", "35", "0", "91.3"},
    {"synakayama_sub", T, "中山", "稍重", {0.0036, 54.227}, "1600", "1", "35", "4", "91.2"},
    {"sonakayama_sub", T, "中山", "重", {0.0034, 55.346}, "1600", "1", "36", "7", "91.1"},
    {"sfnakayama_sub", T, "中山", "不良", {0.0035, 56.19}, "1600", "1", "38", "3", "91.1"},
    {"stokyo_sub", T, "東京", "良", {0.0029, 55.025}, "1600", "1", "34", "9", "91.1"},
    {"sytokyo_sub", T, "東京", "稍重", {0.0032, 55}, "1600", "1", "35", "6", "91.3"},
    {"sotokyo_sub", T, "東京", "重", {0.0032, 55.2}, "1600", "1", "35", "9", "91.4"},
    {"sftokyo_sub", T, "東京", "不良", {0.0028, 56.643}, "1600", "1", "37", "2", "91.3"},
    {"shakodate_sub", T, "函館", "良", {0.0033, 54.736}, "1600", "1", "35", "4", "91.5"},
    {"syhakodate_sub", T, "函館", "稍重", {0.0039, 54.203}, "1600", "1", "36", "1", "91.4"},
    {"sohakodate_sub", T, "函館", "重", {0.0037, 55}, "1600", "1", "36", "9", "91.2"},
    {"sfhakodate_sub", T, "函館", "不良", {0.0038, 55.3}, "1600", "1", "37", "6", "91.4"},
    {"sfukusima_sub", T, "福島", "良", {0.0034, 54.559}, "1600", "1", "35", "4", "91.3"},
    {"syfukusima_sub", T, "福島", "稍重", {0.004, 54.035}, "1600", "1", "36", "1", "91.3"},
    {"sofukusima_sub", T, "福島", "重", {0.0039, 54.8}, "1600", "1", "37", "1", "91.1"},
    {"sffukusima_sub", T, "福島", "不良", {0.0037, 55.819}, "1600", "1", "38", "2", "91.2"},
    {"dkyoto_sub", D, "京都", "良", {0.0043, 55.034}, "1400", "1", "24", "9", "91.7"},
    {"dykyoto_sub", D, "京都", "稍重", {0.0041, 55.016}, "1400", "1", "24", "5", "91.6"},
    {"dokyoto_sub", D, "京都", "重", {0.0041, 54.761}, "1400", "1", "24", "1", "91.9"},
    {"dfkyoto_sub", D, "京都", "不良", {0.004, 54.599}, "1400", "1", "23", "7", "91.7"},
    {"dhansin_sub", D, "阪神", "良", {0.0045, 55.141}, "1400", "1", "25", "4", "92"},
    {"dyhansin_sub", D, "阪神", "稍重", {0.0045, 54.709}, "1400", "1", "24", "8", "92"},
    {"dohansin_sub", D, "阪神", "重", {0.0043, 54.6}, "1400", "1", "24", "3", "91.6"},
    {"dfhansin_sub", D, "阪神", "不良", {0.004, 54.864}, "1400", "1", "24", "0", "92.2"},
    {"dsapporo_sub", D, "札幌", "良", {0.0042, 55.554}, "1400", "1", "25", "4", "91.9"},
    {"dysapporo_sub", D, "札幌", "稍重", {0.0041, 55.594}, "1400", "1", "25", "3", "91.6"},
    {"dosapporo_sub", D, "札幌", "重", {0.0042, 54.8}, "1400", "1", "24", "4", "91.5"},
    {"dfsapporo_sub", D, "札幌", "不良", {0.004, 55.032}, "1400", "1", "24", "3", "91.8"},
    {"dkokura_sub", D, "小倉", "良", {0.0045, 55.711}, "1400", "1", "26", "2", "92"},
    {"dykokura_sub", D, "小倉", "稍重", {0.0044, 55.7}, "1400", "1", "26", "0", "91.9"},
    {"dokokura_sub", D, "小倉", "重", {0.0038, 56.2}, "1400", "1", "25", "5", "92.1"},
    {"dfkokura_sub", D, "小倉", "不良", {0.0035, 56.3}, "1400", "1", "25", "1", "91.7"},
    {"dniigata_sub", D, "新潟", "良", {0.0049, 54.866}, "1400", "1", "25", "8", "92"},
    {"dyniigata_sub", D, "新潟", "稍重", {0.005, 54.339}, "1400", "1", "25", "3", "91.7"},
    {"doniigata_sub", D, "新潟", "重", {0.0049, 54.245}, "1400", "1", "24", "9", "92.2"},
    {"dfniigata_sub", D, "新潟", "不良", {0.0045, 54.6}, "1400", "1", "24", "7", "91.6"},
    {"dtyukyo_sub", D, "中京", "良", {0.0045, 55.703}, "1400", "1", "26", "2", "91.9"},
    {"dytyukyo_sub", D, "中京", "稍重", {0.0045, 55.5}, "1400", "1", "25", "9", "92"},
    {"dotyukyo_sub", D, "中京", "重", {0.0042, 55.6}, "1400", "1", "25", "5", "91.7"},
    {"dftyukyo_sub", D, "中京", "不良", {0.0042, 55.4}, "1400", "1", "25", "2", "91.8"},
    {"dnakayama_sub", D, "中山", "良", {0.0059, 53.232}, "1400", "1", "25", "5", "91.8"},
    {"dynakayama_sub", D, "中山", "稍重", {0.0055, 53.6}, "1400", "1", "25", "2", "92"},
    {"donakayama_sub", D, "中山", "重", {0.0051, 53.9}, "1400", "1", "24", "9", "91.6"},
    {"dfnakayama_sub", D, "中山", "不良", {0.005, 53.9}, "1400", "1", "24", "7", "91.6"},
    {"dtokyo_sub", D, "東京", "良", {0.0031, 57.114}, "1400", "1", "25", "4", "92.1"},
    {"dytokyo_sub", D, "東京", "稍重", {0.0031, 56.6}, "1400", "1", "24", "7", "92"},
    {"dotokyo_sub", D, "東京", "重", {0.0031, 56.34}, "1400", "1", "24", "4", "91.5"},
    {"dftokyo_sub", D, "東京", "不良", {0.0031, 56.2}, "1400", "1", "24", "2", "91.6"},
    {"dhakodate_sub", D, "函館", "良", {0.0046, 55.651}, "1400", "1", "26", "3", "92.1"},
    {"dyhakodate_sub", D, "函館", "稍重", {0.0045, 55.5}, "1400", "1", "25", "9", "92"},
    {"dohakodate_sub", D, "函館", "重", {0.0045, 55.3}, "1400", "1", "25", "6", "92.2"},
    {"dfhakodate_sub", D, "函館", "不良", {0.0042, 55.5}, "1400", "1", "25", "3", "92.1"},
    {"dsima_sub", D, "福島", "良", {0.0041, 55.902}, "1400", "1", "25", "7", "91.9"},
    {"dysima_sub", D, "福島", "稍重", {0.0042, 55.394}, "1400", "1", "25", "2", "91.7"},
    {"dosima_sub", D, "福島", "重", {0.004, 54.4}, "1400", "1", "23", "4", "91.9"},
    {"dfsima_sub", D, "福島", "不良", {0.0038, 55.5}, "1400", "1", "24", "5", "92.2"},
};

class StandardPaceLine : public ::testing::TestWithParam<StandardPaceRow> {};

// Checks the row from two sides: the lookup by surface, venue and going must give the pair, and
// the list of rows must hold the identifier with the same three keys. Either alone could pass
// while an identifier stood on the wrong line.
TEST_P(StandardPaceLine, holds_the_designed_pair_under_its_identifier) {
    const StandardPaceRow& r = GetParam();
    const CoefficientPair got = CoefficientTable::lookup(r.surface, r.venue, r.going);
    // Exact equality is intended. In the first row a second figure of 54.448 would turn 59.8475
    // into 59.8465, which is still floored to 59.84, so the worked index would not notice the
    // slip; this comparison does.
    EXPECT_EQ(got.a, r.pair.a);
    EXPECT_EQ(got.b, r.pair.b);
    // Without this flag an identifier absent from the table would pass, since the expectations
    // inside the loop would not run at all.
    bool named = false;
    // The loop does not stop at the first match, so a second row with the same identifier but
    // other keys fails too.
    for (const CoefficientRow& row : CoefficientTable::rows())
        if (row.id == r.name) {
            named = true;
            EXPECT_EQ(row.surface, r.surface);
            EXPECT_EQ(row.venue, r.venue);
            EXPECT_EQ(row.going, r.going);
        }
    EXPECT_TRUE(named);
}

// Ties the pair to its use. A slip of 0.0001 in the first figure moves the line by 0.16 at 1600 m,
// which is 1.6 points of index, and a line taken from another venue or going generally shows in
// the same way.
TEST_P(StandardPaceLine, rates_a_race_on_it_to_the_worked_index) {
    const StandardPaceRow& r = GetParam();
    // Designated initialisers must follow the order in which the view declares its members. The
    // view is built from string literals, which live as long as the program, so nothing it refers
    // to can expire during the call.
    const SpeedIndexResult result = calculateSpeedIndex(RaceEntryView{.basyo = r.venue,
                                                                      .jyoutai = r.going,
                                                                      .siba = r.surface,
                                                                      .kyori = r.kyori,
                                                                      .fun = r.fun,
                                                                      .byo = r.byo,
                                                                      .ss = r.ss});
    // Ends the test on a refusal, so that a missing index is reported as such and not as a wrong
    // display text.
    ASSERT_TRUE(result.hasIndex());
    EXPECT_EQ(result.displayText(), r.displayText);
}

// Each row becomes a parameter of both tests above, so one wrong row fails under its own name and
// leaves the others to run.
INSTANTIATE_TEST_SUITE_P(AllEighty, StandardPaceLine, ::testing::ValuesIn(kRows), CaseName{});

// The opposite direction to the parameterised test, which starts from the cases and would not
// notice a table row that has none. Together they make the two sets of identifiers equal; a row
// added to the table therefore needs a case here.
TEST(StandardPaceLines, every_row_of_the_table_has_its_case) {
    for (const CoefficientRow& row : CoefficientTable::rows()) {
        bool found = false;
        // The earlier result is tested first, so one match is kept through the remaining rows and
        // the comparison is skipped from then on.
        for (const StandardPaceRow& r : kRows) found = found || row.id == r.name;
        // Expects rather than asserts, so one run lists the identifiers of all the rows that lack
        // a case.
        EXPECT_TRUE(found) << row.id;
    }
}

}  // namespace
}  // namespace kestrova
