// One horse's records given to the book with their run keys: each run is
// counted once, however often it is read, and a run of two times is none.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "form/form_book.hpp"

namespace {

using namespace kestrova::form;

struct Record {
    unsigned date;
    std::uint32_t run;  // the run key
    double index;
};

struct RunsCase {
    std::string name;
    std::vector<Record> records;  // in the order read
    std::uint32_t runs;           // counted
    std::vector<double> kept;     // the latest runs kept, oldest first
    std::vector<RunFate> fates;   // of each record
    friend void PrintTo(const RunsCase& c, std::ostream* os) { *os << c.name; }
};

// Records of n runs on n days, run key d for day d, index 80 + d.
std::vector<Record> season(unsigned n) {
    std::vector<Record> r;
    for (unsigned d = 1; d <= n; ++d) r.push_back({20240000 + (d - 1) / 28 * 100 + 101 + (d - 1) % 28, d, 80.0 + d});
    return r;
}

std::vector<Record> twice(std::vector<Record> r) {
    const std::vector<Record> again = r;
    r.insert(r.end(), again.begin(), again.end());
    return r;
}

std::vector<RunFate> fates(std::size_t taken, std::size_t duplicates) {
    std::vector<RunFate> f(taken, RunFate::Taken);
    f.insert(f.end(), duplicates, RunFate::Duplicate);
    return f;
}

constexpr RunFate T = RunFate::Taken, D = RunFate::Duplicate, C = RunFate::Conflict, F = RunFate::FurtherConflict;

const RunsCase kCases[] = {
    {"a_run_read_twice_counts_once", {{20241005, 7, 90}, {20241005, 7, 90}}, 1, {90}, {T, D}},
    {"two_races_on_one_day_are_two_runs", {{20241005, 7, 90}, {20241005, 8, 85}}, 2, {90, 85}, {T, T}},
    {"two_times_for_one_run_take_back_the_first", {{20241005, 7, 90}, {20241005, 7, 88}}, 0, {}, {T, C}},
    {"a_third_record_of_a_run_of_two_times_is_refused_too",
     {{20241001, 1, 80}, {20241005, 7, 90}, {20241005, 7, 88}, {20241005, 7, 90}},
     1,
     {80},
     {T, T, C, F}},
    {"a_conflict_keeps_the_runs_before_it_in_order",
     {{20241001, 1, 80}, {20241005, 7, 90}, {20241009, 9, 95}, {20241005, 7, 91}},
     2,
     {80, 95},
     {T, T, T, C}},
    // Older than the five kept: it shows in no figure, so its second record
    // is a duplicate whatever its time.
    {"a_second_time_for_a_run_no_longer_kept_is_dropped",
     [] {
         std::vector<Record> r = season(6);
         r.push_back({r.front().date, r.front().run, 70});
         return r;
     }(),
     6,
     {82, 83, 84, 85, 86},
     fates(6, 1)},
    {"a_season_read_twice_counts_each_run_once", twice(season(10)), 10, {86, 87, 88, 89, 90}, fates(10, 10)},
    // Past the keys a horse holds in its own lines.
    {"a_long_career_read_twice_counts_each_run_once", twice(season(40)), 40, {116, 117, 118, 119, 120}, fates(40, 40)},
};

class RunOnce : public ::testing::TestWithParam<RunsCase> {};

TEST_P(RunOnce, counts_each_run_once_and_none_of_two_times) {
    const RunsCase& c = GetParam();
    FormBook book(5, {});
    std::uint64_t order = 0;
    std::vector<RunFate> seen;
    for (const Record& r : c.records) {
        book.add({"2020100001", "キタノカゼ", kestrova::text::RunDate{r.date}, order++, r.index,
                  kestrova::Surface::Turf, 1600, true, r.run});
        seen.push_back(book.lastFate());
    }
    const Horse* h = book.find("2020100001");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->runs, c.runs);
    EXPECT_EQ(h->rated, c.runs);
    std::vector<double> kept;
    for (const RatedRun& r : book.runsOf(*h)) kept.push_back(r.index);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(seen, c.fates);
}

INSTANTIATE_TEST_SUITE_P(Form, RunOnce, ::testing::ValuesIn(kCases), kestrova::testing_support::CaseName{});

}  // namespace
