// The walk through the races, a day at a time: each day's races are scored
// by the figures their starters had before the day, and only then are the
// day's runs given to the books. Memory holds the books (the horses) and the
// days not yet done: one day when the inputs come in date order.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backtest/backtest_options.hpp"
#include "backtest/race_score.hpp"
#include "form/figures.hpp"
#include "form/form_book.hpp"
#include "form/form_table.hpp"
#include "form/race_course.hpp"
#include "lib/refusals/refusal_tally.hpp"
#include "lib/text/race_class.hpp"

namespace kestrova::backtest {

// The figures scored, in the order they are written.
struct FigureKind {
    std::string_view name;
    bool adjusted;
    form::RankBy by;
};
inline constexpr std::array<FigureKind, 6> kFigureKinds{{
    {"last", false, form::RankBy::Last},
    {"best", false, form::RankBy::Best},
    {"mean3", false, form::RankBy::Mean3},
    {"adjusted-last", true, form::RankBy::Last},
    {"adjusted-best", true, form::RankBy::Best},
    {"adjusted-mean3", true, form::RankBy::Mean3},
}};

// A record kept until its day is done.
struct DayEntry {
    std::uint32_t keyAt = 0;  // the horse's key in Day::texts
    std::uint32_t keyLength = 0;
    std::size_t hash = 0;  // of the key, as the books hash it
    std::uint64_t order = 0;
    bool byId = false;
    std::uint32_t runKey = 0;  // which run of the horse (runKeyOf): one read twice counts once
    bool rated = false;
    double index = 0.0;
    std::optional<double> adjusted;
    std::optional<form::RaceCourse> course;  // read when a filter or a segment needs it
    RaceStarter starter;
};

struct DayRace {
    std::vector<std::uint32_t> starters;  // in Day::entries
    std::string venue;                    // as the table names it, for --by venue
    std::optional<variant::RaceClass> raceClass;
};

struct Day {
    std::string texts;
    std::vector<DayEntry> entries;  // in input order
    std::vector<DayRace> races;     // in the order first met
    std::unordered_map<std::string, std::uint32_t> raceAt;
    std::string_view keyOf(const DayEntry& e) const noexcept {
        return std::string_view(texts).substr(e.keyAt, e.keyLength);
    }
};

// A figure's line for one segment.
struct SegmentLines {
    std::string label;  // all, surface=turf, ...
    int kind = -1;      // the SegmentKind, or -1 for all
    std::int64_t order = 0;
    std::array<FigureLine, kFigureKinds.size()> lines{};
};

class Walk {
public:
    // streaming: days are done as soon as a later day is met; else held to
    // the end.
    Walk(const BacktestOptions& options, bool streaming);

    // The day a record of this date joins, or null when, streaming, the day
    // is already done (the inputs are not in date order).
    Day* dayFor(text::RunDate date);
    bool outOfOrder() const noexcept { return outOfOrder_; }
    // Whether each rated run's course is read.
    bool needsCourse() const noexcept { return needsCourse_; }

    // Every day left done.
    void finish();
    // Where runs refused as the book finds them (two times for one run) are counted.
    void countRefusalsIn(RefusalTally& tally) noexcept { refusals_ = &tally; }
    // Records of a run read before, with the same time, not counted again.
    std::uint64_t duplicates() const noexcept { return duplicates_; }

    // all first, then each --by kind in its order, values in theirs.
    std::vector<const SegmentLines*> segments() const;
    bool adjusted() const noexcept { return options_.form.adjusted; }

private:
    struct Books {
        std::unique_ptr<form::FormBook> plain, adjusted;
    };
    void close(text::RunDate date, Day& day);
    void score(text::RunDate date, const Day& day, const DayRace& race);
    void feed(text::RunDate date, const Day& day);
    void countFate(form::RunFate fate) noexcept;
    std::span<const form::RatedRun> runsOf(const form::FormBook& book, const Day& day, const DayEntry& entry,
                                           const std::optional<form::RaceCourse>& course);
    std::string bucketKey(std::string_view key, const form::RaceCourse& course) const;
    SegmentLines& segment(int kind, std::int64_t order, std::string label);

    const BacktestOptions& options_;
    bool streaming_;
    bool filtered_;
    bool needsCourse_;
    Books books_;
    form::TableStyle style_;
    std::map<text::RunDate, Day> days_;
    std::optional<text::RunDate> lastDone_;
    bool outOfOrder_ = false;
    RefusalTally* refusals_ = nullptr;
    std::uint64_t duplicates_ = 0;
    // With --same-surface or --within each horse's runs are kept apart by
    // course, under its key and the course: these are the courses met.
    std::vector<form::RaceCourse> courses_;
    std::vector<form::RatedRun> merged_;
    std::vector<form::Figures> figures_;  // of a race's starters, kept from race to race
    std::string scratch_;
    std::vector<SegmentLines> segments_;
    std::unordered_map<std::string, std::size_t> segmentAt_;
    std::vector<std::string> venues_;  // in the order met, for --by venue
};

}  // namespace kestrova::backtest
