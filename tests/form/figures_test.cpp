// Small histories worked by hand: which runs count, in which order, and the
// figures and texts they give.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.hpp"
#include "form/form_book.hpp"
#include "form/form_table.hpp"

namespace {

using namespace kestrova::form;
using kestrova::Surface;

// Feeds small histories of runs to a form book and compares the rows of its table with rows
// written out beforehand. Each case holds its runs in reading order, the expected cells and, where
// needed, a filter and a style. rowsOf builds a fresh book for each case, so cases share no state,
// adds the runs one by one and asks for the table after the last. A separate test fills one book
// with 60000 horses and looks up a sample of them.
struct Run {
    std::string_view horse;
    unsigned date;
    double index;
    // Surface and distance go to the book for the filter, while the course is only text to show,
    // so the two need not agree: in the window case a run of 1800 metres counts and still reads
    // 東京芝1600.
    Surface surface = Surface::Turf;
    unsigned distance = 1600;
    // Needs three characters of three bytes each before the metres, since rowsOf cuts it at bytes
    // 6 and 9; substr would throw on a text shorter than 9 bytes.
    std::string_view course = "東京芝1600";
    std::string_view name = {};
};

using Row = std::vector<std::string>;

struct HistoryCase {
    std::string name;
    std::vector<Run> runs;  // in the order the records are read
    // Cells run: horse, runs read, runs counted, last index, its date and course, best index and
    // its date, mean of three, trend, then the indices from oldest to latest.
    std::vector<Row> expected;
    // Members are filled in order, so a case that sets only a style must still write {} for the
    // filter.
    RunFilter filter = {};
    TableStyle style = {};
    friend void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<Row> rowsOf(const HistoryCase& c) {
    // The number of runs to keep is given when the book is built, the style again when the table
    // is made; both come from the same case, so they cannot disagree.
    FormBook book(c.style.lastN, c.filter);
    // Settles runs of equal date: with 95 and then 85 on 2024-05-05, the 85 has the higher number
    // and is the last run.
    std::uint64_t order = 0;
    // A course is stored only when add returns a horse. Storing it for every run would leave
    // 中山ダ1200, read last but dated January, in place of 京都芝2000 from March. The pointer is used
    // before the next add, which may move the book's storage.
    for (const Run& r : c.runs) {
        // The course as a コース column gives it: 東京 and 芝1600, the venue's two characters first.
        if (Horse* latest =
                book.add({r.horse, r.name, kestrova::text::RunDate{r.date}, order++, r.index, r.surface, r.distance}))
            latest->lastCourse.keep(r.course.substr(0, 6),
                                    r.course.substr(6, 3) == "ダ" ? Surface::Dirt : Surface::Turf, r.course.substr(9));
    }
    std::vector<Row> rows;
    for (const FormRow& row : bookTable(book, c.style).rows) rows.push_back(row.cells);
    return rows;
}

RunFilter onSurface(Surface s) {
    RunFilter f;
    f.surface = s;
    return f;
}
// Both ends count: near(1600, 200) takes 1400 to 1800, so of runs at 1200, 1400, 1800 and 1801 two
// are counted.
RunFilter near(unsigned metres, unsigned within) {
    RunFilter f;
    f.distance = DistanceWindow{metres, within};
    return f;
}
RunFilter since(unsigned date) {
    RunFilter f;
    f.since = kestrova::text::RunDate{date};
    return f;
}
// Limits the best and the listed indices but not the mean or the trend: with two runs kept, 90,
// 91, 92, 93 still give a mean of 92.0 over three and a trend of 2.0 over four.
TableStyle lastRuns(std::size_t n) {
    TableStyle s;
    s.lastN = n;
    return s;
}
// With no decimals set, an index of 90 reads 90 and a mean of 90 reads 90.0; with 0 they are all
// whole numbers, and 88.5 becomes 89.
TableStyle decimals(int d) {
    TableStyle s;
    s.decimals = d;
    return s;
}

// The trend is the last index less the mean of up to three runs before it: for 80, 85, 90, 95 it
// is 95 - 85 = 10.0, and for two runs just their difference. The mean needs three counted runs and
// the trend two; with fewer the cell is empty, not zero.
const HistoryCase kHistories[] = {
    {"the_latest_by_date_counts_as_last_whatever_the_input_order",
     {{"A", 20240301, 90}, {"A", 20240110, 80}, {"A", 20240205, 100}},
     {{"A", "3", "3", "90", "2024-03-01", "東京芝1600", "100", "2024-02-05", "90.0", "0.0", "80/100/90"}}},
    {"on_one_date_the_record_read_later_is_the_later_run",
     {{"A", 20240505, 95}, {"A", 20240505, 85}},
     {{"A", "2", "2", "85", "2024-05-05", "東京芝1600", "95", "2024-05-05", "", "-10.0", "95/85"}}},
    {"one_run_has_no_mean_and_no_trend",
     {{"A", 20240505, 104.4}},
     {{"A", "1", "1", "104.4", "2024-05-05", "東京芝1600", "104.4", "2024-05-05", "", "", "104.4"}}},
    {"best_and_indices_see_only_the_last_n_but_the_trend_reads_four",
     {{"A", 20240101, 70},
      {"A", 20240102, 110},
      {"A", 20240103, 80},
      {"A", 20240104, 85},
      {"A", 20240105, 90},
      {"A", 20240106, 95}},
     {{"A", "6", "6", "95", "2024-01-06", "東京芝1600", "95", "2024-01-06", "90.0", "10.0", "85/90/95"}},
     {},
     lastRuns(3)},
    {"a_run_older_than_every_kept_one_is_counted_but_not_kept",
     {{"A", 20240105, 90}, {"A", 20240106, 91}, {"A", 20240107, 92}, {"A", 20240108, 93}, {"A", 20240101, 120}},
     {{"A", "5", "5", "93", "2024-01-08", "東京芝1600", "93", "2024-01-08", "92.0", "2.0", "92/93"}},
     {},
     lastRuns(2)},
    {"equal_best_indices_give_the_later_date",
     {{"A", 20240101, 99}, {"A", 20240301, 99}, {"A", 20240201, 90}},
     {{"A", "3", "3", "99", "2024-03-01", "東京芝1600", "99", "2024-03-01", "96.0", "4.5", "99/90/99"}}},
    {"the_mean_and_trend_are_rounded_as_their_figures_read",
     // (88.5 + 90.1 + 91.3) / 3 = 89.966..., and 91.3 - 89.3 is 1.99999... in doubles
     {{"A", 20240101, 88.5}, {"A", 20240102, 90.1}, {"A", 20240103, 91.3}},
     {{"A", "3", "3", "91.3", "2024-01-03", "東京芝1600", "91.3", "2024-01-03", "90.0", "2.0", "88.5/90.1/91.3"}}},
    {"a_trend_on_an_exact_tie_goes_away_from_zero",
     // 97.3 - (99.5 + 87) / 2 = 4.05 as shown; 4.04999999999995 from the doubles
     {{"A", 20240101, 99.5}, {"A", 20240102, 87}, {"A", 20240103, 97.29999999999995}},
     {{"A", "3", "3", "97.3", "2024-01-03", "東京芝1600", "99.5", "2024-01-01", "94.6", "4.1", "99.5/87/97.3"}}},
    {"a_falling_trend_on_an_exact_tie_goes_away_from_zero",
     // 92.2 - (99.5 + 87) / 2 = -1.05 as shown; -1.04999999999995 from the doubles
     {{"A", 20240101, 99.5}, {"A", 20240102, 87}, {"A", 20240103, 92.20000000000005}},
     {{"A", "3", "3", "92.2", "2024-01-03", "東京芝1600", "99.5", "2024-01-01", "92.9", "-1.1", "99.5/87/92.2"}}},
    {"decimals_round_every_index_half_away_from_zero",
     {{"A", 20240101, 88.5}, {"A", 20240102, 90.25}, {"A", 20240103, 91.3}},
     {{"A", "3", "3", "91", "2024-01-03", "東京芝1600", "91", "2024-01-03", "90", "2", "89/90/91"}},
     {},
     decimals(0)},
    {"only_the_surface_asked_for_counts_and_runs_counts_them_all",
     {{"A", 20240101, 80, Surface::Dirt, 1200, "中山ダ1200"},
      {"A", 20240201, 99, Surface::Turf, 1600},
      {"A", 20240301, 85, Surface::Dirt, 1400, "阪神ダ1400"}},
     {{"A", "3", "2", "85", "2024-03-01", "阪神ダ1400", "85", "2024-03-01", "", "5.0", "80/85"}},
     onSurface(Surface::Dirt)},
    {"a_distance_counts_within_the_window_either_side_ends_included",
     {{"A", 20240101, 81, Surface::Turf, 1200},
      {"A", 20240102, 82, Surface::Turf, 1400},
      {"A", 20240103, 83, Surface::Turf, 1800},
      {"A", 20240104, 84, Surface::Turf, 1801}},
     {{"A", "4", "2", "83", "2024-01-03", "東京芝1600", "83", "2024-01-03", "", "1.0", "82/83"}},
     near(1600, 200)},
    {"since_counts_that_day_and_later",
     {{"A", 20231231, 120}, {"A", 20240101, 90}, {"A", 20240102, 92}},
     {{"A", "3", "2", "92", "2024-01-02", "東京芝1600", "92", "2024-01-02", "", "2.0", "90/92"}},
     since(20240101)},
    {"a_horse_whose_runs_all_miss_the_filter_has_runs_but_no_figures",
     {{"A", 20240101, 90, Surface::Dirt, 1200, "中山ダ1200"}},
     {{"A", "1", "0", "", "", "", "", "", "", "", ""}},
     onSurface(Surface::Turf)},
    {"the_last_course_is_that_of_the_latest_run_not_the_last_read",
     {{"A", 20240301, 90, Surface::Turf, 2000, "京都芝2000"}, {"A", 20240101, 80, Surface::Dirt, 1200, "中山ダ1200"}},
     {{"A", "2", "2", "90", "2024-03-01", "京都芝2000", "90", "2024-03-01", "", "10.0", "80/90"}}},
    {"horses_come_in_the_order_first_met",
     {{"B", 20240101, 70}, {"A", 20240101, 80}, {"B", 20240201, 75}},
     {{"B", "2", "2", "75", "2024-02-01", "東京芝1600", "75", "2024-02-01", "", "5.0", "70/75"},
      {"A", "1", "1", "80", "2024-01-01", "東京芝1600", "80", "2024-01-01", "", "", "80"}}},
    {"the_identifier_decides_who_is_who_and_the_latest_name_is_shown",
     {{"2019100001", 20240101, 70, Surface::Turf, 1600, "東京芝1600", "オールド"},
      {"2019100002", 20240101, 99, Surface::Turf, 1600, "東京芝1600", "オールド"},
      {"2019100001", 20240301, 72, Surface::Turf, 1600, "東京芝1600", "ニュー"},
      {"2019100001", 20240201, 71, Surface::Turf, 1600, "東京芝1600", "ミドル"}},
     {{"ニュー", "3", "3", "72", "2024-03-01", "東京芝1600", "72", "2024-03-01", "71.0", "1.5", "70/71/72"},
      {"オールド", "1", "1", "99", "2024-01-01", "東京芝1600", "99", "2024-01-01", "", "", "99"}}},
};

class Histories : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(Histories, give_the_figures_worked_by_hand) {
    // Whole rows are compared, so a missing horse, an extra one or a changed order fails as a
    // wrong figure does.
    EXPECT_EQ(rowsOf(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Form, Histories, ::testing::ValuesIn(kHistories), kestrova::testing_support::CaseName{});

// Enough horses that the book's arrays move to larger storage many times over
// (huge pages past 2 MB on Linux): every horse keeps its key, name and runs.
TEST(LargeBook, keeps_every_horse_and_its_runs_while_its_storage_grows) {
    constexpr unsigned kHorses = 60000;
    FormBook book(5, {});
    std::vector<std::string> keys;
    // Each key has at least 30 characters, more than the usual standard libraries store inside a
    // string object.
    for (unsigned h = 0; h < kHorses; ++h) keys.push_back("horse-" + std::to_string(h) + "-with-a-long-identifier");
    std::uint64_t order = 0;
    // All horses get their first day before any gets its second, so the two runs of one horse
    // arrive 60000 adds apart, with the storage growing in between.
    for (unsigned day = 1; day <= 2; ++day) {
        for (unsigned h = 0; h < kHorses; ++h)
            book.add(
                {keys[h], keys[h], kestrova::text::RunDate{20240100 + day}, order++, static_cast<double>(h + day)});
    }
    // 120000 adds must leave 60000 horses: the second day has to find each horse again, not enter
    // it twice.
    ASSERT_EQ(book.horses().size(), kHorses);
    // Steps of 997 sample 61 horses, from 0 to 59820, across the whole book.
    for (unsigned h = 0; h < kHorses; h += 997) {
        const Horse* horse = book.find(keys[h]);
        ASSERT_NE(horse, nullptr) << keys[h];
        EXPECT_EQ(horse->shown(), keys[h]);
        // Stops the test here if a run is lost, since the next lines index both.
        ASSERT_EQ(book.runsOf(*horse).size(), 2u);
        // Runs come oldest first and the index was h + day, so horse 997 must hold 998 and then
        // 999.
        EXPECT_EQ(book.runsOf(*horse)[0].index, h + 1.0);
        EXPECT_EQ(book.runsOf(*horse)[1].index, h + 2.0);
    }
    EXPECT_EQ(book.find("no-such-horse"), nullptr);
}

}  // namespace
