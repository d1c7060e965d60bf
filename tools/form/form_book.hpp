// Every horse met in the inputs, each with its rated runs as its figures
// need them: memory grows with the horses, not with the runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "form/huge_pages.hpp"
#include "form/race_course.hpp"
#include "form/run_filter.hpp"
#include "form/run_history.hpp"
#include "form/run_key_set.hpp"
#include "lib/variant/run_fate.hpp"

namespace kestrova::form {

// A rated run as the records give it.
struct RunRecord {
    std::string_view horse;  // who: the identifier where there is one, else the name's key
    std::string_view name;   // shown; may be empty when an identifier decides
    text::RunDate date;
    std::uint64_t order = 0;  // the record's place among all records read
    double index = 0.0;
    Surface surface = Surface::Turf;  // read only when a filter asks for them
    unsigned distance = 0;            // metres
    bool byId = false;                // horse is an identifier
    std::optional<std::uint32_t> runKey =
        std::nullopt;  // which run of the horse it is (runKeyOf); none: every record counts
};

// What became of a run given to the book: the rule --variant keeps too.
using RunFate = variant::RunFate;

// What every run reads (the counters, the key it is found by) comes first,
// in the horse's first cache line; the name and course, written only now
// and then, after; then its runs' keys, four lines in all.
struct alignas(64) Horse {
    std::uint32_t runs = 0;   // every rated run read, whether it counts or not
    std::uint32_t rated = 0;  // the runs that count
    std::uint32_t kept = 0;   // of them in the book
    bool byId = false;        // the key is an identifier, not a name's key
    bool conflicted = false;  // one of its runs was refused for two times
    std::uint64_t nameWhen = 0;
    std::string key;
    std::size_t hash = 0;   // of the key: the table grows without reading the keys again
    std::string name;       // of the latest record that gave one
    KeptCourse lastCourse;  // of the latest run that counts
    RunKeySet runKeys;      // of every run read

    // The name shown, or the identifier when no record named the horse.
    std::string_view shown() const noexcept { return name.empty() ? std::string_view(key) : name; }
};

class FormBook {
public:
    FormBook(std::size_t lastN, RunFilter filter);

    // Whether add() reads a run's surface and distance.
    bool readsCourse() const noexcept { return filter_.surface.has_value() || filter_.distance.has_value(); }

    // The horse when the run is now its latest that counts, so the caller
    // can give it the run's course; else null. hash is hashOf(run.horse).
    Horse* add(const RunRecord& run, std::size_t hash);
    Horse* add(const RunRecord& run) { return add(run, hashOf(run.horse)); }
    // What the last add() did with its run.
    RunFate lastFate() const noexcept { return lastFate_; }

    // For a caller that reads ahead: the horse's slot, and then the horse
    // itself, are fetched into the cache while other records are read, so
    // that add() finds them there.
    static std::size_t hashOf(std::string_view key) noexcept { return std::hash<std::string_view>{}(key); }
    void prefetchSlot(std::size_t hash) const noexcept {
        __builtin_prefetch(slots_.data() + (hash & (slots_.size() - 1)));
    }
    void prefetchHorse(std::size_t hash) const noexcept;

    // In the order they were first met.
    std::span<const Horse> horses() const noexcept { return horses_; }
    // The latest runs that count, oldest first.
    std::span<const RatedRun> runsOf(const Horse& h) const noexcept;

    // By the key runs were added under.
    const Horse* find(std::string_view key) const noexcept { return find(key, hashOf(key)); }
    const Horse* find(std::string_view key, std::size_t hash) const noexcept;
    // By a name's key (horseNameKey), for a race card that names horses:
    // every horse of that name, those found by their identifiers by the key
    // of the name they were last given, in the order met.
    std::span<const Horse* const> findByNameKey(std::string_view key) const;
    // Whether any horse is known by an identifier.
    bool hasIds() const noexcept { return hasIds_; }

    // Only the latest run's course is kept: a conflict that takes that run
    // back leaves the course of the run now latest to be read again. Those
    // runs, by their record's place among all records read, in that order.
    struct CourseWanted {
        std::uint64_t order = 0;
        Horse* horse = nullptr;
    };
    std::vector<CourseWanted> coursesWanted();

private:
    // Open addressing over the horses' places, with a part of each key's hash
    // beside it: finding a horse already met touches the table and the horse,
    // and a table of 100 000 horses stays in the cache.
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t place = 0;  // the horse's index + 1; 0 is an empty slot
    };
    std::size_t slotOf(std::string_view key, std::size_t hash) const noexcept;
    RunFate fateOf(Horse& h, std::size_t place, std::uint32_t key, const RatedRun& run);
    void grow();

    std::size_t keep_;
    RunFilter filter_;
    std::vector<Horse, HugePageAllocator<Horse>> horses_;
    std::vector<RatedRun, HugePageAllocator<RatedRun>> runs_;  // keep_ a horse, in the horses' order
    std::vector<Slot, HugePageAllocator<Slot>> slots_;
    // Made when first asked.
    mutable std::optional<std::unordered_map<std::string, std::vector<const Horse*>>> byName_;
    bool hasIds_ = false;
    RunFate lastFate_ = RunFate::Taken;
    // Runs refused for two times, by horse and run key: few, if any.
    std::unordered_set<std::uint64_t> conflicting_;
    std::vector<std::size_t> courseLost_;  // horses whose latest run a conflict took back
};

}  // namespace kestrova::form
