// The block-character line and the table aligned for a terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.hpp"
#include "form/sparkline.hpp"
#include "form/table_writer.hpp"

namespace {

using namespace kestrova::form;

// Pins down the exact characters of the sparkline, the aligned table and the CSV text. The
// sparkline places a value by its share of the given range: 80, 90, 100 and 85 in 80 to 100 are 0,
// 1/2, 1 and 1/4 of the way up.
TEST(Sparkline, spans_the_range_from_the_lowest_to_the_highest_block) {
    const std::vector<double> values{80, 90, 100, 85};
    EXPECT_EQ(sparkline(values, {80, 100}), "▁▅█▃");
}

TEST(Sparkline, uses_the_fields_range_not_the_horses_own) {
    const std::vector<double> values{90, 92};
    EXPECT_EQ(sparkline(values, {60, 120}), "▅▅");
}

// A range of zero width leaves no share to compute, so the fourth of the eight blocks is expected.
TEST(Sparkline, draws_a_single_value_range_at_middle_height) {
    const std::vector<double> values{90, 90};
    EXPECT_EQ(sparkline(values, {90, 90}), "▄▄");
}

FormTable twoHorses() {
    FormTable t;
    t.header = {"horse", "runs",      "rated", "last",  "last-date", "last-course",
                "best",  "best-date", "mean3", "trend", "indices"};
    // One flag per header column, in the same order; the columns marked true come out
    // right-aligned.
    t.numbers = {false, true, true, true, false, false, true, false, true, true, false};
    t.rows.push_back(
        {{"アーモンドアイ", "2", "2", "110", "2024-01-02", "東京芝1600", "110", "2024-01-02", "", "10.0", "100/110"},
         {100, 110}});
    t.rows.push_back(
        {{"Bo", "12", "1", "90.5", "2024-01-03", "中山ダ1200", "90.5", "2024-01-03", "", "", "90.5"}, {90.5}});
    return t;
}

// A kana or kanji takes two columns, so the seven-character name fills 14. The blocks share one
// range over both horses, 90.5 to 110, which puts Bo's only value at the bottom.
TEST(AlignedText, aligns_columns_by_display_width_and_draws_the_indices) {
    EXPECT_EQ(
        alignedText(twoHorses()),
        "horse           runs  rated  last  last-date   last-course  best  best-date   mean3  trend  indices\n"
        "アーモンドアイ     2      2   110  2024-01-02  東京芝1600    110  2024-01-02          10.0  100/110  ▄█\n"
        "Bo                12      1  90.5  2024-01-03  中山ダ1200   90.5  2024-01-03                90.5     ▁\n");
}

TEST(CsvText, quotes_only_the_cells_that_need_it) {
    FormTable t;
    t.header = {"horse", "runs"};
    t.rows.push_back({{"ミス\"ラッキー\"", "1"}, {}});
    t.rows.push_back({{"A,B", "2"}, {}});
    EXPECT_EQ(csvText(t), "horse,runs\n\"ミス\"\"ラッキー\"\"\",1\n\"A,B\",2\n");
}

}  // namespace
