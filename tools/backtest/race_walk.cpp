/*
 * Scores each day's races on what the horses had run before that day, then adds the day's runs to
 * the form books. Records enter through the Day that dayFor hands out; close scores that day and
 * feeds its runs, in that order, either when a later date arrives while streaming or from finish.
 * score asks runsOf for each starter's past runs, turns them into figures and adds the race's
 * result to the line for all and to the segments it falls in. finish must run before segments is
 * read, or the days still held are missing from the lines.
 */
#include "backtest/race_walk.hpp"

#include <algorithm>

#include "form/figures.hpp"
#include "lib/text/date_text.hpp"

namespace kestrova::backtest {
namespace {

constexpr std::array<std::string_view, 4> kDistanceBands{"-1400", "1401-1800", "1801-2200", "2201-"};

// Each upper bound belongs to its own band: 1400 gives 0 and 1401 gives 1, 2200 gives 2 and 2201
// gives 3. The result indexes kDistanceBands, so the two must change together.
std::size_t bandOf(unsigned metres) noexcept {
    return metres <= 1400 ? 0 : metres <= 1800 ? 1 : metres <= 2200 ? 2 : 3;
}

// within counts as soon as it is set, so a limit of 0 metres needs the course too.
bool needsCourseFor(const BacktestOptions& o) {
    if (o.sameSurface || o.within) return true;
    return std::any_of(o.by.begin(), o.by.end(),
                       [](SegmentKind k) { return k == SegmentKind::Surface || k == SegmentKind::Distance; });
}

}  // namespace

// options is held by reference and must outlive the walk.
Walk::Walk(const BacktestOptions& options, bool streaming)
    : options_(options),
      streaming_(streaming),
      filtered_(options.sameSurface || options.within.has_value()),
      needsCourse_(needsCourseFor(options)) {
    // Every run counts in the books: the race's own conditions choose them
    // when it is scored.
    books_.plain = std::make_unique<form::FormBook>(options.form.style.lastN, form::RunFilter{});
    if (options.form.adjusted)
        books_.adjusted = std::make_unique<form::FormBook>(options.form.style.lastN, form::RunFilter{});
    style_ = options.form.style;
    // Made before any other segment so that it is segments_[0], where score adds its races without
    // a look-up.
    segment(-1, 0, "all");
}

// The pointer stays good while other days are added, since map nodes do not move, but when
// streaming a call with a later date closes and erases the day it points to.
Day* Walk::dayFor(text::RunDate date) {
    if (outOfOrder_) return nullptr;
    if (streaming_) {
        // Only days already fed are barred. With the 10th and then the 12th read, the 10th is
        // done: a record of the 11th still gets its day, while another of the 10th stops the walk
        // for good.
        if (lastDone_ && date <= *lastDone_) {
            outOfOrder_ = true;
            return nullptr;
        }
        while (!days_.empty() && days_.begin()->first < date) {
            close(days_.begin()->first, days_.begin()->second);
            days_.erase(days_.begin());
        }
    }
    return &days_[date];
}

// The map is in date order whatever the input order was, so each day is scored after all earlier
// days have been fed.
void Walk::finish() {
    if (outOfOrder_) return;
    for (auto& [date, day] : days_) close(date, day);
    days_.clear();
}

void Walk::close(text::RunDate date, Day& day) {
    // Both bounds are inclusive and an absent one lets every date pass. A day outside them is
    // still fed below, so runs from before since count towards the figures of the first day
    // scored.
    const bool scored = (!options_.since || date >= *options_.since) && (!options_.until || date <= *options_.until);
    if (scored) {
        // The day's horses fetched into the cache together, all of them on
        // their way at once: one by one, each look-up would wait on memory.
        if (!filtered_) {
            // With a filter this is skipped: the books then hold keys that include the course, and
            // e.hash is of the bare key.
            for (const form::FormBook* b : {books_.plain.get(), books_.adjusted.get()}) {
                if (b == nullptr) continue;
                for (const DayEntry& e : day.entries) b->prefetchSlot(e.hash);
                for (const DayEntry& e : day.entries) b->prefetchHorse(e.hash);
            }
        }
        for (const DayRace& race : day.races) score(date, day, race);
    }
    feed(date, day);
    lastDone_ = date;
}

// Key 123 on dirt over 1800 becomes 123, the separator and D1800. feed and runsOf must both build
// keys here, or stored runs would not be found again.
std::string Walk::bucketKey(std::string_view key, const form::RaceCourse& course) const {
    std::string k(key);
    k.push_back('\x1F');
    k.push_back(course.surface == Surface::Dirt ? 'D' : 'T');
    k.append(std::to_string(course.distance));
    return k;
}

// As kestrova-form counts them: both records of a run with two times, and
// any further one.
void Walk::countFate(form::RunFate fate) noexcept {
    if (fate == form::RunFate::Duplicate) ++duplicates_;
    if (refusals_ != nullptr) variant::countFate(fate, *refusals_);
}

void Walk::feed(text::RunDate date, const Day& day) {
    for (const DayEntry& e : day.entries) {
        if (!e.rated) continue;
        std::string bucket;
        std::string_view key = day.keyOf(e);
        if (filtered_) {
            if (!e.course) continue;  // a rated run's course always reads; kept safe all the same
            bucket = bucketKey(key, *e.course);
            key = bucket;
            if (std::find_if(courses_.begin(), courses_.end(), [&](const form::RaceCourse& c) {
                    return c.surface == e.course->surface && c.distance == e.course->distance;
                }) == courses_.end())
                courses_.push_back(*e.course);
        }
        // The hash has to match the key handed over, so a key with the course added is hashed
        // afresh.
        const std::size_t hash = filtered_ ? form::FormBook::hashOf(key) : e.hash;
        form::RunRecord run{key, {}, date, e.order, e.index, Surface::Turf, 0, e.byId, e.runKey};
        books_.plain->add(run, hash);
        // Only the plain book's answer is counted; a run given to both books would otherwise count
        // twice.
        countFate(books_.plain->lastFate());
        if (books_.adjusted && e.adjusted) {
            run.index = *e.adjusted;
            books_.adjusted->add(run, hash);
        }
    }
}

// With a filter the result views merged_, which the next call clears, so it must be used up before
// the next starter's runs are asked for.
std::span<const form::RatedRun> Walk::runsOf(const form::FormBook& book, const Day& day, const DayEntry& entry,
                                             const std::optional<form::RaceCourse>& course) {
    const std::string_view key = day.keyOf(entry);
    if (!filtered_) {
        const form::Horse* h = book.find(key, entry.hash);
        return h ? book.runsOf(*h) : std::span<const form::RatedRun>();
    }
    // The latest runs of each course that passes, merged: the latest of them
    // all are the latest runs that pass.
    merged_.clear();
    // A filter has nothing to compare with when the race has no course, so the starter gets no
    // runs.
    if (!course) return {};
    for (const form::RaceCourse& c : courses_) {
        if (options_.sameSurface && c.surface != course->surface) continue;
        if (options_.within) {
            // The smaller is taken from the larger because unsigned values would wrap below zero:
            // 1600 and 1800 give 200 either way round, which passes a limit of 200.
            const unsigned gap =
                c.distance > course->distance ? c.distance - course->distance : course->distance - c.distance;
            if (gap > *options_.within) continue;
        }
        if (const form::Horse* h = book.find(bucketKey(key, c))) {
            const std::span<const form::RatedRun> runs = book.runsOf(*h);
            merged_.insert(merged_.end(), runs.begin(), runs.end());
        }
    }
    std::sort(merged_.begin(), merged_.end(),
              [](const form::RatedRun& a, const form::RatedRun& b) { return b.laterThan(a); });
    // The sort puts the earliest first, so the latest are at the end: of five runs with keep at 3,
    // the third to fifth remain.
    const std::size_t keep = form::keptRuns(options_.form.style.lastN);
    const std::span<const form::RatedRun> all(merged_);
    return all.size() > keep ? all.last(keep) : all;
}

void Walk::score(text::RunDate date, const Day& day, const DayRace& race) {
    if (race.starters.empty()) return;
    // The race's course is that of its first rated run.
    std::optional<form::RaceCourse> course;
    for (const std::uint32_t i : race.starters) {
        if (day.entries[i].course) {
            course = day.entries[i].course;
            break;
        }
    }
    std::vector<RaceStarter> starters;
    starters.reserve(race.starters.size());
    for (const std::uint32_t i : race.starters) starters.push_back(day.entries[i].starter);

    std::array<RaceScore, kFigureKinds.size()> scores{};
    std::vector<std::optional<double>> values(starters.size());
    // Without the adjusted book kinds is 3 and the loop runs once; with it, 6 and twice. Book 0
    // fills scores 0 to 2 and book 1 fills 3 to 5, which relies on kFigureKinds listing its three
    // plain kinds before the three adjusted ones.
    const std::size_t kinds = books_.adjusted ? kFigureKinds.size() : kFigureKinds.size() / 2;
    for (std::size_t book = 0; book * 3 < kinds; ++book) {
        const form::FormBook& b = book == 0 ? *books_.plain : *books_.adjusted;
        // This only grows, so after a larger race the tail holds that race's figures; the loops
        // below stop at starters.size().
        if (figures_.size() < starters.size()) figures_.resize(starters.size());
        std::vector<form::Figures>& figures = figures_;
        for (std::size_t s = 0; s < starters.size(); ++s)
            form::figuresOf(runsOf(b, day, day.entries[race.starters[s]], course), style_.lastN, figures[s], false);
        for (std::size_t f = book * 3; f < book * 3 + 3; ++f) {
            for (std::size_t s = 0; s < starters.size(); ++s)
                values[s] = form::rankedFigure(figures[s], kFigureKinds[f].by, style_, scratch_);
            scores[f] = scoreRace(starters, values);
        }
    }

    const auto add = [&](SegmentLines& seg) {
        for (std::size_t f = 0; f < kinds; ++f) seg.lines[f].add(scores[f]);
    };
    add(segments_[0]);
    for (const SegmentKind k : options_.by) {
        const int kind = static_cast<int>(k);
        const std::string name = std::string(kSegmentKindNames[static_cast<std::size_t>(k)]) + "=";
        switch (k) {
            case SegmentKind::Surface:
                if (course)
                    add(segment(kind, course->surface == Surface::Dirt ? 1 : 0,
                                name + (course->surface == Surface::Dirt ? "dirt" : "turf")));
                break;
            case SegmentKind::Distance:
                // A distance of 0 is left out, as bandOf would put it in the shortest band.
                if (course && course->distance > 0) {
                    const std::size_t band = bandOf(course->distance);
                    add(segment(kind, static_cast<std::int64_t>(band), name + std::string(kDistanceBands[band])));
                }
                break;
            case SegmentKind::Class:
                if (race.raceClass)
                    add(segment(kind, static_cast<std::int64_t>(*race.raceClass),
                                name + std::string(variant::classNameOf(*race.raceClass))));
                break;
            case SegmentKind::Venue:
                if (!race.venue.empty()) {
                    auto at = std::find(venues_.begin(), venues_.end(), race.venue);
                    if (at == venues_.end()) at = venues_.insert(venues_.end(), race.venue);
                    add(segment(kind, at - venues_.begin(), name + race.venue));
                }
                break;
            case SegmentKind::Month: {
                const std::string text = text::dateText(date).substr(0, 7);
                // The division drops the last two digits, so a value of 20240315 sorts as 202403.
                add(segment(kind, date.value / 100, name + text));
                break;
            }
        }
    }
}

// Finds the segment by its label or makes it; kind and order are taken only when it is made. The
// reference points into segments_, which a new segment may move, so it must be used before the
// next call.
SegmentLines& Walk::segment(int kind, std::int64_t order, std::string label) {
    const auto at = segmentAt_.find(label);
    if (at != segmentAt_.end()) return segments_[at->second];
    segmentAt_.emplace(label, segments_.size());
    SegmentLines& s = segments_.emplace_back();
    s.label = std::move(label);
    s.kind = kind;
    s.order = order;
    return s;
}

// The pointers are into segments_ and hold only until another segment is made.
std::vector<const SegmentLines*> Walk::segments() const {
    std::vector<const SegmentLines*> out;
    for (const SegmentLines& s : segments_) out.push_back(&s);
    // all ranks 0 and the kinds follow from 1 by their place in options_.by: with month before
    // surface, months rank 1 and surfaces 2.
    const auto rank = [&](const SegmentLines* s) -> std::size_t {
        if (s->kind < 0) return 0;
        const auto k = static_cast<SegmentKind>(s->kind);
        return 1 + static_cast<std::size_t>(std::find(options_.by.begin(), options_.by.end(), k) - options_.by.begin());
    };
    std::stable_sort(out.begin(), out.end(), [&](const SegmentLines* a, const SegmentLines* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return a->order < b->order;
    });
    return out;
}

}  // namespace kestrova::backtest
