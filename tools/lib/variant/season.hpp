// The day's track variant worked out from the cards themselves: each race's
// figure, each class's par over the whole input, and for each day (date,
// venue, surface) the median of the races' figures less their pars.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kestrova/race_keys.hpp"
#include "lib/text/race_class.hpp"
#include "lib/variant/class_pars.hpp"
#include "lib/variant/keys.hpp"
#include "lib/variant/run_fate.hpp"
#include "lib/variant/tallied_prints.hpp"

namespace kestrova::variant {

// A day needs this many races with a figure and a par for a variant.
inline constexpr std::size_t kRacesForVariant = 3;

// How a race's figure is taken: the mean index of the horses placed 1 to 3
// (all of them on a dead heat), or, without finishing positions, the mean
// of the race's three best indices. Fewer than three: no figure.
enum class FigureRule { FirstThreeFinishers, BestThreeIndices };

class Season {
public:
    explicit Season(FigureRule rule) : rule_(rule) {}
    FigureRule rule() const noexcept { return rule_; }

    // One rated run. The race's day and class are those of its first run
    // given; position counts only under FirstThreeFinishers.
    void addRun(const RaceKey& raceKey, DayKey dayKey, std::optional<RaceClass> raceClass, double index,
                std::optional<int> position) {
        addRun(raceFor(raceKey, dayKey, raceClass), index, position);
    }

    // What is kept of one race: a few numbers, whatever its runs.
    struct RaceTally {
        std::uint32_t day;
        std::optional<RaceClass> raceClass;
        // BestThreeIndices: highest first. A run of them taken back for two
        // times (conflicting-run) leaves the next best unknown when the race
        // had more runs: it then has no figure (bestLost). Measured (--variant
        // on bench/variant's realistic-1M, 7 turns on one core): keeping five
        // to know the next best took 0.80 s against 0.76 s.
        std::array<double, 3> best{};
        decimal::Exact sum{};  // FirstThreeFinishers, of the shown indices
        std::uint32_t count = 0;
        std::uint8_t bestHeld = 0;
        bool bestLost = false;
        TalliedPrints prints = {};  // of the runs counted, parallel to best under BestThreeIndices
    };

    // The same in steps, for a caller that meets many runs of one race: the
    // race, found or added once, then each run. A race stays valid.
    RaceTally& raceFor(const RaceKey& raceKey, DayKey dayKey, std::optional<RaceClass> raceClass);
    RaceTally* findRace(const RaceKey& raceKey) noexcept;
    const RaceTally* findRace(const RaceKey& raceKey) const noexcept;
    void addRun(RaceTally& race, double index, std::optional<int> position) const noexcept;
    // Whether the run would count for the race's figure as it stands: placed
    // 1 to 3, or among the three best indices (a tie with the third too, so
    // that a second record of it is found).
    bool counts(const RaceTally& race, double index, std::optional<int> position) const noexcept {
        if (rule_ == FigureRule::FirstThreeFinishers) return position && *position <= 3;
        return race.bestHeld < race.best.size() || race.best.back() <= index;
    }
    // The same for a run with a print of its horse (run_fate.hpp): a run of
    // that print counted for the race already is a duplicate when its index
    // is the same, and nothing is tallied; with another index both are
    // refused (Conflict), the first taken back out of the tally. A run that
    // counts is kept with its print.
    RunFate addRun(RaceTally& race, double index, std::optional<int> position, std::uint64_t print) const noexcept;
    // Whether the run of that print is one the race's figure is made of now.
    bool inFigure(const RaceTally& race, std::uint64_t print) const noexcept {
        return race.prints.find(print).has_value();
    }

    // A variant the user has for a day: it stands instead of the worked one.
    void giveVariant(DayKey day, long long tenths);

    // Works out figures, pars and variants; call once after the last run.
    void settle();

    // The day's variant in tenths of a point, the given one first.
    std::optional<long long> variantTenths(DayKey day) const;
    // Every day that has one, once settled.
    const std::unordered_map<DayKey, long long>& variants() const noexcept { return worked_; }

    // For reports and tests: the pars as settled. With no class read for
    // any race, every race is of one class, whose par is kept apart here.
    const ClassPars& classPars() const noexcept { return pars_; }
    std::optional<decimal::Exact> oneClassPar() const noexcept { return oneClassPar_; }

private:
    std::uint32_t dayNumber(DayKey day);
    std::optional<decimal::Exact> figureOf(const RaceTally& race) const;

    FigureRule rule_;
    std::unordered_map<RaceKey, RaceTally, RaceKeyHash> races_;
    std::unordered_map<DayKey, std::uint32_t> dayNumbers_;
    std::vector<DayKey> dayKeys_;
    std::unordered_map<DayKey, long long> given_;
    std::unordered_map<DayKey, long long> worked_;
    ClassPars pars_{};
    std::optional<decimal::Exact> oneClassPar_;
};

}  // namespace kestrova::variant
