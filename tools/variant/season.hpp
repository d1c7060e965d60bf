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
#include "variant/class_pars.hpp"
#include "variant/race_class.hpp"

namespace kestrova::variant {

// A day needs this many races with a figure and a par for a variant.
inline constexpr std::size_t kRacesForVariant = 3;

// How a race's figure is taken: the mean index of the horses placed 1 to 3
// (all of them on a dead heat), or, without finishing positions, the mean
// of the race's three best indices. Fewer than three: no figure.
enum class FigureRule { FirstThreeFinishers, BestThreeIndices };

// One text for a date, venue and surface: the day a variant belongs to.
// The date as dateKey() gives it, the venue as the table writes it or, for
// one the table does not know, as written without its blanks.
std::string dayKeyOf(std::string_view date, std::string_view venue, Surface surface);

class Season {
public:
    explicit Season(FigureRule rule) : rule_(rule) {}

    // One rated run. The race's day and class are those of its first run
    // given; position counts only under FirstThreeFinishers.
    void addRun(std::string_view raceKey, std::string_view dayKey, std::optional<RaceClass> raceClass, double index,
                std::optional<int> position);

    // A variant the user has for a day: it stands instead of the worked one.
    void giveVariant(std::string_view dayKey, long long tenths);

    // Works out figures, pars and variants; call once after the last run.
    void settle();

    // The day's variant in tenths of a point, the given one first.
    std::optional<long long> variantTenths(std::string_view dayKey) const;

    // For reports and tests: the pars as settled. With no class read for
    // any race, every race is of one class, whose par is kept apart here.
    const ClassPars& classPars() const noexcept { return pars_; }
    std::optional<double> oneClassPar() const noexcept { return oneClassPar_; }
    std::size_t raceCount() const noexcept { return races_.size(); }
    std::size_t dayCount() const noexcept { return worked_.size(); }

private:
    struct RaceTally {
        std::uint32_t day;
        std::optional<RaceClass> raceClass;
        std::array<double, 3> best{};  // BestThreeIndices: highest first
        double sum = 0.0;              // FirstThreeFinishers
        std::uint32_t count = 0;
    };

    std::uint32_t dayNumber(std::string_view dayKey);
    std::optional<double> figureOf(const RaceTally& race) const;

    FigureRule rule_;
    std::unordered_map<std::string, RaceTally> races_;
    std::unordered_map<std::string, std::uint32_t> dayNumbers_;
    std::vector<std::string> dayKeys_;
    std::unordered_map<std::string, long long> given_;
    std::unordered_map<std::string, long long> worked_;
    ClassPars pars_{};
    std::optional<double> oneClassPar_;
};

}  // namespace kestrova::variant
