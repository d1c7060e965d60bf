/*
 * Gathers runs into races and turns each chosen race into one point, distance against pace, on its
 * line. Races and line keys are kept in the order first met, so the result does not hang on the
 * order of the hash map. A race holds its line as an index into keys_, and lines() builds its
 * result in that same order, so one index serves both.
 */
#include "lines/season_races.hpp"

#include <algorithm>

namespace kestrova::lines {
namespace {

constexpr std::size_t kFirstThree = 3;

bool chosen(const RaceChoice& c, const std::optional<std::uint32_t>& date,
            const std::optional<variant::RaceClass>& raceClass) {
    if (!c.classes.empty() &&
        (!raceClass || std::find(c.classes.begin(), c.classes.end(), *raceClass) == c.classes.end()))
        return false;
    // Must come before the comparisons below, which read *date. An undated race is dropped only
    // when a limit is set.
    if ((c.since || c.until) && !date) return false;
    if (c.since && *date < *c.since) return false;
    if (c.until && *date > *c.until) return false;
    return true;
}

// The mean pace of the first three home (all placed 1 to 3, dead heats
// included) when the race's records give positions, else of the three
// fastest; nothing with fewer than three.
std::optional<double> racePace(std::vector<std::pair<int, double>> paces) {
    // One known position is enough to judge the whole race by position. Positions 1, 2, 3, 3 give
    // the mean of four paces, while 1, 2 and an unknown leave two, so the race gives nothing
    // although three horses were timed.
    const bool byPosition = std::any_of(paces.begin(), paces.end(), [](const auto& p) { return p.first > 0; });
    if (byPosition) {
        std::erase_if(paces, [](const auto& p) { return p.first < 1 || p.first > static_cast<int>(kFirstThree); });
    } else {
        std::sort(paces.begin(), paces.end(), [](const auto& l, const auto& r) { return l.second < r.second; });
        if (paces.size() > kFirstThree) paces.resize(kFirstThree);
    }
    if (paces.size() < kFirstThree) return std::nullopt;
    double sum = 0.0;
    for (const auto& p : paces) sum += p.second;
    return sum / static_cast<double>(paces.size());
}

}  // namespace

void SeasonRaces::add(const Run& run) {
    auto [at, added] = races_.try_emplace(run.race);
    Race& race = at->second;
    if (added) {
        const auto key = std::find(keys_.begin(), keys_.end(), run.line);
        // For a key not yet met this is the old size of keys_, the very slot the push_back below
        // fills.
        race.line = static_cast<std::size_t>(key - keys_.begin());
        if (key == keys_.end()) keys_.push_back(run.line);
        race.distance = run.distance;
        race.date = run.date;
        race.raceClass = run.raceClass;
        order_.push_back(run.race);
    }
    race.paces.emplace_back(run.position.value_or(0), run.pace);
}

std::vector<SeasonRaces::Line> SeasonRaces::lines(const RaceChoice& choice) const {
    std::vector<Line> lines;
    lines.reserve(keys_.size());
    for (const LineKey& k : keys_) lines.push_back({k, {}});
    for (const variant::RaceKey& key : order_) {
        const Race& race = races_.at(key);
        if (!chosen(choice, race.date, race.raceClass)) continue;
        // A line none of whose races is chosen still comes back, with no points.
        if (const auto pace = racePace(race.paces)) lines[race.line].points.push_back({race.distance, *pace});
    }
    return lines;
}

}  // namespace kestrova::lines
