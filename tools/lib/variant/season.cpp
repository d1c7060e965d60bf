/*
 * Gathers runs into one tally per race, then settles the tallies into race figures, pars and a
 * variant for each day with enough races. The figure rule decides which part of a tally is used:
 * the exact sum, or the three best indices with the prints beside them, where one position means
 * the same run in both. Given variants must be in before settle, which lays them over the worked
 * ones in the table that variantTenths reads.
 */
#include "lib/variant/season.hpp"

#include <algorithm>

#include "lib/decimal/median.hpp"
#include "lib/decimal/rounding.hpp"
#include "lib/text/text_forms.hpp"

namespace kestrova::variant {
namespace {

using decimal::Exact;

// Figures are worked on the indices as shown, exactly. Ordering the doubles
// orders the shown values alike, so the best three are kept as doubles.
Exact shown(double index) {
    return decimal::shownValue(index).value_or(Exact());
}

}  // namespace

// A day's number is its position in dayKeys_, which settle uses to index its differences and to
// get the key back.
std::uint32_t Season::dayNumber(DayKey dayKey) {
    const auto [at, added] = dayNumbers_.try_emplace(dayKey, static_cast<std::uint32_t>(dayKeys_.size()));
    if (added) dayKeys_.push_back(dayKey);
    return at->second;
}

Season::RaceTally& Season::raceFor(const RaceKey& raceKey, DayKey dayKey, std::optional<RaceClass> raceClass) {
    auto found = races_.find(raceKey);
    if (found == races_.end()) {
        // Only the call that adds the race sets its day; a different dayKey passed later for the
        // same race is ignored.
        found = races_.emplace(raceKey, RaceTally{.day = dayNumber(dayKey), .raceClass = raceClass}).first;
    }
    RaceTally& race = found->second;
    // A race whose first runs had no class takes it from the first run that does.
    if (!race.raceClass) race.raceClass = raceClass;
    return race;
}

Season::RaceTally* Season::findRace(const RaceKey& raceKey) noexcept {
    const auto found = races_.find(raceKey);
    return found == races_.end() ? nullptr : &found->second;
}

namespace {

// At which place of the best indices, highest first, an index stands.
std::size_t placeAmongBest(const Season::RaceTally& race, double index) noexcept {
    // Ties go after their equals: with 60, 55, 50 held, another 55 stands at place 2, and another
    // 50 at place 3, which is past the end and not kept.
    std::size_t at = race.bestHeld;
    while (at > 0 && race.best[at - 1] < index) --at;
    return at;
}

}  // namespace

const Season::RaceTally* Season::findRace(const RaceKey& raceKey) const noexcept {
    const auto found = races_.find(raceKey);
    return found == races_.end() ? nullptr : &found->second;
}

void Season::addRun(RaceTally& race, double index, std::optional<int> position) const noexcept {
    if (rule_ == FigureRule::FirstThreeFinishers) {
        if (!position || *position > 3) return;
        race.sum += shown(index);
        ++race.count;
        return;
    }
    // Keep the best, highest first.
    const std::size_t at = placeAmongBest(race, index);
    if (at < race.best.size()) {
        // Starting no higher than the last place drops the third best when the array is full: 57
        // put into 60, 55, 50 gives 60, 57, 55.
        for (std::size_t i = std::min<std::size_t>(race.bestHeld, race.best.size() - 1); i > at; --i)
            race.best[i] = race.best[i - 1];
        race.best[at] = index;
        if (race.bestHeld < race.best.size()) ++race.bestHeld;
    }
    // The count rises even when the index is not kept, which later shows whether runs beyond the
    // held ones existed.
    ++race.count;
}

// Under BestThreeIndices a record read twice is among the three best if it
// matters at all: while a race has fewer than three runs, all of them are.
RunFate Season::addRun(RaceTally& race, double index, std::optional<int> position, std::uint64_t print) const noexcept {
    if (const std::optional<std::size_t> at = race.prints.find(print)) {
        const double before = race.prints.indexAt(*at);
        const RunFate fate = secondRecordFate(before, index);
        // A duplicate returns before anything in the tally has changed.
        if (fate == RunFate::Duplicate) return fate;
        // Neither time is trusted: the first is taken back.
        race.prints.removeAt(*at);
        --race.count;
        if (rule_ == FigureRule::FirstThreeFinishers) {
            // The same shown value that was added is subtracted, so the sum returns exactly to
            // what it was without that run.
            race.sum = race.sum - shown(before);
        } else {
            // Closes the gap by moving the lower indices up: taking 60 out of 60, 57, 55 leaves
            // 57, 55. The old third value stays in the array, but bestHeld no longer covers it.
            std::copy(race.best.begin() + static_cast<std::ptrdiff_t>(*at) + 1, race.best.begin() + race.bestHeld,
                      race.best.begin() + static_cast<std::ptrdiff_t>(*at));
            --race.bestHeld;
            // The count is already lowered here. With three runs, 2 are counted and 2 held, so
            // nothing is missing; with more, a run that was not kept may belong in the free place.
            if (race.count > race.bestHeld) race.bestLost = true;  // the next best was not kept
        }
        return fate;
    }
    if (!counts(race, index, position)) {
        addRun(race, index, position);
    } else if (rule_ == FigureRule::FirstThreeFinishers) {
        race.prints.add(print, index);
    } else if (const std::size_t at = placeAmongBest(race, index); at < race.best.size()) {
        // The place is worked out before the index enters best. Afterwards the index would tie
        // with itself and land one place too low, and prints would no longer match best.
        race.prints.insertAt(at, print, index, race.best.size());
    }
    addRun(race, index, position);
    return RunFate::Taken;
}

std::optional<Exact> Season::figureOf(const RaceTally& race) const {
    if (race.count < 3) return std::nullopt;
    // Divides by the count, not by 3, since a dead heat can place four horses within the first
    // three.
    if (rule_ == FigureRule::FirstThreeFinishers) return race.sum.dividedBy(race.count);
    if (race.bestLost || race.bestHeld < 3) return std::nullopt;  // runs taken back for two times
    return (shown(race.best[0]) + shown(race.best[1]) + shown(race.best[2])).dividedBy(3);
}

// A second variant given for the same day replaces the first.
void Season::giveVariant(DayKey dayKey, long long tenths) {
    given_[dayKey] = tenths;
}

void Season::settle() {
    struct Figure {
        std::uint32_t day;
        std::optional<RaceClass> raceClass;
        Exact value;
    };
    // Figures are collected in full before any difference is taken, because a par depends on the
    // races of the whole input.
    std::vector<Figure> figures;
    FiguresByClass byClass;
    bool anyClass = false;
    for (const auto& [key, race] : races_) {
        const auto figure = figureOf(race);
        if (!figure) continue;
        figures.push_back({race.day, race.raceClass, *figure});
        if (race.raceClass) {
            anyClass = true;
            byClass[static_cast<std::size_t>(*race.raceClass)].push_back(*figure);
        }
    }
    if (anyClass) {
        pars_ = variant::classPars(byClass);
    } else if (!figures.empty()) {
        std::vector<Exact> all;
        for (const Figure& f : figures) all.push_back(f.value);
        oneClassPar_ = decimal::median(std::move(all));
    }
    std::vector<std::vector<Exact>> differences(dayKeys_.size());
    for (const Figure& f : figures) {
        // Once any race has a class, a race without one gets no par and adds nothing to its day.
        const std::optional<Exact> par =
            anyClass ? (f.raceClass ? pars_[static_cast<std::size_t>(*f.raceClass)] : std::nullopt) : oneClassPar_;
        if (par) differences[f.day].push_back(f.value - *par);
    }
    for (std::size_t day = 0; day < differences.size(); ++day) {
        if (differences[day].size() < kRacesForVariant) continue;
        // Differences of 1.2, -0.4 and 0.7 have the median 0.7, stored as 7 tenths. A day whose
        // median gives no rounded value is left out.
        if (const auto tenths = decimal::roundToTenths(decimal::median(std::move(differences[day]))))
            worked_[dayKeys_[day]] = *tenths;
    }
    // The user's variants stand instead of the worked ones, in the one table.
    for (const auto& [day, tenths] : given_) worked_[day] = tenths;
}

std::optional<long long> Season::variantTenths(DayKey dayKey) const {
    // Before settle this finds nothing, not even a given variant.
    if (const auto w = worked_.find(dayKey); w != worked_.end()) return w->second;
    return std::nullopt;
}

}  // namespace kestrova::variant
