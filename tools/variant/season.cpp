/*
 * Accumulates runs into races and works out one variant per day from them. addRun() keeps just
 * enough of each race for its figure, settle() turns the races into figures, the figures into pars
 * and the differences from par into day medians, and variantTenths() looks up the result. Days are
 * numbered in order of first appearance, so settle() can gather differences in a vector instead of
 * by text.
 */
#include "variant/season.hpp"

#include <algorithm>

#include "names/names.hpp"
#include "variant/median.hpp"
#include "variant/tenths.hpp"
#include "variant/text_forms.hpp"

namespace kestrova::variant {

// Known venues are written in the table's form, so different spellings share a key. The date goes
// in untouched and must already be in one form. Tabs keep the parts from running together.
std::string dayKeyOf(std::string_view date, std::string_view venue, Surface surface) {
    const std::string_view trimmed = trimBlanks(venue);
    const std::optional<Venue> known = names::readVenue(trimmed);
    std::string key(date);
    key += '\t';
    key += known ? venueText(*known) : trimmed;
    key += '\t';
    key += surfaceText(surface);
    return key;
}

std::uint32_t Season::dayNumber(std::string_view dayKey) {
    // The new number is the size of dayKeys_ before the key is appended, so dayKeys_[number]
    // always leads back to the key.
    const auto [at, added] = dayNumbers_.try_emplace(std::string(dayKey), static_cast<std::uint32_t>(dayKeys_.size()));
    if (added) dayKeys_.emplace_back(dayKey);
    return at->second;
}

void Season::addRun(std::string_view raceKey, std::string_view dayKey, std::optional<RaceClass> raceClass, double index,
                    std::optional<int> position) {
    auto found = races_.find(std::string(raceKey));
    if (found == races_.end()) {
        found = races_.emplace(std::string(raceKey), RaceTally{.day = dayNumber(dayKey), .raceClass = raceClass}).first;
    }
    RaceTally& race = found->second;
    // The day stays that of the first run, but a class missing there is filled from the first
    // later run that has one.
    if (!race.raceClass) race.raceClass = raceClass;
    if (rule_ == FigureRule::FirstThreeFinishers) {
        // Placings of 1, 2, 3, 3 all count, so a dead heat can bring count to four.
        if (!position || *position > 3) return;
        race.sum += index;
        ++race.count;
        return;
    }
    // Keep the three best, highest first.
    const std::size_t held = std::min<std::size_t>(race.count, 3);
    // With 99, 95, 90 held, 97 moves past 90 and 95 to slot 1; 95 shifts down, 90 drops out and
    // 99, 97, 95 remain. An equal index goes behind the one already held.
    std::size_t at = held;
    while (at > 0 && race.best[at - 1] < index) --at;
    if (at < 3) {
        for (std::size_t i = std::min<std::size_t>(held, 2); i > at; --i) race.best[i] = race.best[i - 1];
        race.best[at] = index;
    }
    ++race.count;
}

std::optional<double> Season::figureOf(const RaceTally& race) const {
    if (race.count < 3) return std::nullopt;
    // Divides by the real count, as dead heats may exceed three: 100, 98, 96 and 94 give 388 / 4 =
    // 97.
    if (rule_ == FigureRule::FirstThreeFinishers) return race.sum / static_cast<double>(race.count);
    return (race.best[0] + race.best[1] + race.best[2]) / 3.0;
}

void Season::giveVariant(std::string_view dayKey, long long tenths) {
    // A later call overwrites the earlier value, unlike VariantPass::giveVariant(), which keeps
    // the first.
    given_[std::string(dayKey)] = tenths;
}

void Season::settle() {
    struct Figure {
        std::uint32_t day;
        std::optional<RaceClass> raceClass;
        double value;
    };
    // Figures are kept with their day because no difference can be taken until the pars are known,
    // and those need the figures of all races.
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
    // One race with both a figure and a class is enough to use class pars; races without a class
    // then have no par and drop out below.
    if (anyClass) {
        pars_ = variant::classPars(byClass);
    } else if (!figures.empty()) {
        std::vector<double> all;
        for (const Figure& f : figures) all.push_back(f.value);
        oneClassPar_ = median(std::move(all));
    }
    std::vector<std::vector<double>> differences(dayKeys_.size());
    for (const Figure& f : figures) {
        const std::optional<double> par =
            anyClass ? (f.raceClass ? pars_[static_cast<std::size_t>(*f.raceClass)] : std::nullopt) : oneClassPar_;
        if (par) differences[f.day].push_back(f.value - *par);
    }
    for (std::size_t day = 0; day < differences.size(); ++day) {
        // Also keeps median() from being given an empty list. Figures 99, 101 and 95 against a par
        // of 97 differ by 2, 4 and -2, so the day gets 2.0, stored as 20.
        if (differences[day].size() < kRacesForVariant) continue;
        if (const auto tenths = roundToTenths(median(std::move(differences[day])))) worked_[dayKeys_[day]] = *tenths;
    }
}

std::optional<long long> Season::variantTenths(std::string_view dayKey) const {
    const std::string key(dayKey);
    // The given value is looked up first, so it hides a worked one for the same day.
    if (const auto g = given_.find(key); g != given_.end()) return g->second;
    if (const auto w = worked_.find(key); w != worked_.end()) return w->second;
    return std::nullopt;
}

}  // namespace kestrova::variant
