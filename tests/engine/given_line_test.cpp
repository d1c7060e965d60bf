// Rating on a line the caller gives: with the table's own row it is the
// table's rating to the bit, and with any other line it is the same steps
// with that line in place of the row, on the reference scale of the table.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kestrova/coefficient_table.hpp"
#include "kestrova/speed_index.hpp"

namespace kestrova {
namespace {

struct Timed {
    const char* distance;
    const char* fun;
    const char* byo;
    const char* ss;
};

// Distances on each side of the bands, and times from fast to slow.
const std::vector<Timed>& runs() {
    static const std::vector<Timed> kRuns{
        {"1000", "0", "57", "3"}, {"1200", "1", "10", "9"}, {"1600", "1", "32", "8"}, {"1600", "1", "30", "8"},
        {"1999", "2", "3", "1"},  {"2000", "2", "0", "3"},  {"2400", "2", "24", "5"}, {"2999", "3", "5", "0"},
        {"3000", "3", "5", "0"},  {"3200", "3", "18", "0"}, {"1400", "", "", ""},     {"1800", "1", "48", ""},
    };
    return kRuns;
}

// The rating's steps written out once more, in the order they are defined,
// on the table's reference pair and the given line.
double stepsOn(CoefficientPair line, const Timed& run) {
    const double fun = *run.fun ? std::stod(run.fun) : 0.0;
    const double byo = *run.byo ? std::stod(run.byo) : 0.0;
    const double ss = *run.ss ? std::stod(run.ss) : 0.0;
    const double distance = std::stod(run.distance);
    const double byou = ((fun * 60.0) + byo) + (ss / 10.0);
    const double tim1 = (byou / distance) * 1000.0;
    const CoefficientPair ref = CoefficientTable::reference();
    const double kijyun = (ref.a * 2000.0) + ref.b;
    double kyori = distance;
    if (kyori >= 2000.0 && kyori < 3000.0) kyori = 2000.0;
    if (kyori >= 3000.0) kyori = 2400.0;
    const double carried = (line.a * 2000.0) + (tim1 - (line.a * kyori));
    const double slower = ((line.a * 2000.0) + line.b) - kijyun;
    const double hosei = std::floor((carried - slower) * 100.0);
    return (((59.0 - (hosei / 100.0)) * 10.0) + 100.0);
}

RaceEntryView entryOf(const CoefficientRow& row, const Timed& run) {
    return {row.venue, row.going, row.surface, run.distance, run.fun, run.byo, run.ss};
}

std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

TEST(GivenLine, with_each_rows_own_pair_rates_as_the_table_to_the_last_bit) {
    for (const CoefficientRow& row : CoefficientTable::rows()) {
        for (const Timed& run : runs()) {
            const RaceEntryView entry = entryOf(row, run);
            const SpeedIndexResult table = calculateSpeedIndex(entry);
            const SpeedIndexResult given = calculateSpeedIndexOnLine(entry, row.pair);
            ASSERT_TRUE(table.hasIndex());
            ASSERT_TRUE(given.hasIndex());
            EXPECT_EQ(bits(given.sisuu()), bits(table.sisuu())) << row.id << " " << run.distance;
            EXPECT_EQ(given.displayText(), table.displayText()) << row.id << " " << run.distance;
            EXPECT_EQ(bits(calculateSpeedIndexValueOnLine(entry, row.pair).sisuu()), bits(table.sisuu()));
        }
    }
}

// A table of other lines in place of the 80 rows: each row's slope and
// intercept moved, the reference row's too, which must not move the scale.
TEST(GivenLine, with_a_substituted_table_follows_the_rating_steps_on_the_substituted_lines) {
    for (const CoefficientRow& row : CoefficientTable::rows()) {
        const CoefficientPair substituted{row.pair.a + 0.00037, row.pair.b - 0.913};
        for (const Timed& run : runs()) {
            const SpeedIndexResult r = calculateSpeedIndexOnLine(entryOf(row, run), substituted);
            ASSERT_TRUE(r.hasIndex());
            EXPECT_EQ(bits(r.sisuu()), bits(stepsOn(substituted, run))) << row.id << " " << run.distance;
            EXPECT_EQ(calculateSpeedIndexValueOnLine(entryOf(row, run), substituted).displayText(), "");
        }
    }
}

TEST(GivenLine, keeps_the_tables_reference_when_the_reference_rows_line_is_replaced) {
    // 京都 turf 良 at 2000 m on a line 0.5 s slower at 2000 m: the same time
    // rates 5 points higher than on the table's row.
    const CoefficientRow& reference = CoefficientTable::rows()[0];
    const Timed run{"2000", "2", "0", "3"};
    const SpeedIndexResult table = calculateSpeedIndex(entryOf(reference, run));
    const SpeedIndexResult slower = calculateSpeedIndexOnLine(entryOf(reference, run), {0.0029, 54.947});
    EXPECT_EQ(table.displayText(), "88.5");
    EXPECT_EQ(slower.displayText(), "93.5");
}

TEST(GivenLine, refuses_an_entry_as_the_table_rating_does_before_the_line_is_used) {
    const RaceEntryView noVenue{"", "良", Surface::Turf, "1600", "1", "35", "0"};
    const RaceEntryView badTime{"大井", "良", Surface::Dirt, "1600", "1", "60", "0"};
    EXPECT_EQ(calculateSpeedIndexOnLine(noVenue, {0.004, 55.0}).failure(), CalcFailure::VenueMissing);
    EXPECT_EQ(calculateSpeedIndexOnLine(badTime, {0.004, 55.0}).failure(), CalcFailure::TimeOutOfRange);
}

}  // namespace
}  // namespace kestrova
