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

std::uint32_t Season::dayNumber(DayKey dayKey) {
    const auto [at, added] = dayNumbers_.try_emplace(dayKey, static_cast<std::uint32_t>(dayKeys_.size()));
    if (added) dayKeys_.push_back(dayKey);
    return at->second;
}

Season::RaceTally& Season::raceFor(const RaceKey& raceKey, DayKey dayKey, std::optional<RaceClass> raceClass) {
    auto found = races_.find(raceKey);
    if (found == races_.end()) {
        found = races_.emplace(raceKey, RaceTally{.day = dayNumber(dayKey), .raceClass = raceClass}).first;
    }
    RaceTally& race = found->second;
    if (!race.raceClass) race.raceClass = raceClass;
    return race;
}

Season::RaceTally* Season::findRace(const RaceKey& raceKey) noexcept {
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
    // Keep the three best, highest first.
    const std::size_t held = std::min<std::size_t>(race.count, 3);
    std::size_t at = held;
    while (at > 0 && race.best[at - 1] < index) --at;
    if (at < 3) {
        for (std::size_t i = std::min<std::size_t>(held, 2); i > at; --i) race.best[i] = race.best[i - 1];
        race.best[at] = index;
    }
    ++race.count;
}

// Under BestThreeIndices a record read twice is among the three best if it
// matters at all: while a race has fewer than three runs, all of them are.
bool Season::addRun(RaceTally& race, double index, std::optional<int> position, std::uint64_t print) const noexcept {
    if (race.prints.holds(print)) return false;
    if (rule_ == FigureRule::FirstThreeFinishers) {
        if (position && *position <= 3) race.prints.add(print);
        addRun(race, index, position);
        return true;
    }
    const std::size_t held = std::min<std::size_t>(race.count, 3);
    std::size_t at = held;
    while (at > 0 && race.best[at - 1] < index) --at;
    if (at < 3) race.prints.insertAt(at, print, 3);
    addRun(race, index, position);
    return true;
}

std::optional<Exact> Season::figureOf(const RaceTally& race) const {
    if (race.count < 3) return std::nullopt;
    if (rule_ == FigureRule::FirstThreeFinishers) return race.sum.dividedBy(race.count);
    return (shown(race.best[0]) + shown(race.best[1]) + shown(race.best[2])).dividedBy(3);
}

void Season::giveVariant(DayKey dayKey, long long tenths) {
    given_[dayKey] = tenths;
}

void Season::settle() {
    struct Figure {
        std::uint32_t day;
        std::optional<RaceClass> raceClass;
        Exact value;
    };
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
        const std::optional<Exact> par =
            anyClass ? (f.raceClass ? pars_[static_cast<std::size_t>(*f.raceClass)] : std::nullopt) : oneClassPar_;
        if (par) differences[f.day].push_back(f.value - *par);
    }
    for (std::size_t day = 0; day < differences.size(); ++day) {
        if (differences[day].size() < kRacesForVariant) continue;
        if (const auto tenths = decimal::roundToTenths(decimal::median(std::move(differences[day]))))
            worked_[dayKeys_[day]] = *tenths;
    }
    // The user's variants stand instead of the worked ones, in the one table.
    for (const auto& [day, tenths] : given_) worked_[day] = tenths;
}

std::optional<long long> Season::variantTenths(DayKey dayKey) const {
    if (const auto w = worked_.find(dayKey); w != worked_.end()) return w->second;
    return std::nullopt;
}

}  // namespace kestrova::variant
