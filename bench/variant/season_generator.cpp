/*
 * Makes a season by working backwards from wanted indices to finishing times. For each date, venue
 * and surface it draws one variant and adds it to the level of every race of that day; each
 * runner's index is then drawn around that level and turned into a time by searching with the real
 * speed-index calculation. One Draws object is passed through the whole run, so the order of the
 * draws is part of the result: an added, removed or moved draw changes everything after it. The
 * two writers only print the finished season and draw nothing.
 */
#include "season_generator.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numbers>

#include "kestrova/speed_index.hpp"

namespace kestrova::season {
namespace {

// A generator of our own rather than the standard distributions, whose
// draws differ between standard libraries: the same seed must make the
// same season on Linux and under Wine.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}
    // The state just steps by an odd constant, with unsigned wrap-around, and the mixing is done
    // on a copy. It therefore passes through all 2^64 states before it repeats, whatever the seed.
    std::uint64_t next() noexcept {  // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, so the result runs from 0 up to
    // but not including 1.
    double uniform() noexcept { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Needs high >= low. For 52 and 58 the remainder is taken by 7, giving 0 to 6 and so 52 to 58.
    int between(int low, int high) noexcept {  // both included
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    double normal(double spread) noexcept {  // Box-Muller
        // uniform() can return 0 but not 1, so u is never 0 and the logarithm stays finite.
        // Drawing u in a statement of its own also fixes which of the two draws comes first.
        const double u = 1.0 - uniform();
        return spread * std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * uniform());
    }
    // Walks the weights, taking each off the drawn number. With the going shares 70, 17, 8, 5 and
    // a draw of 75, 75 is past 70, the 5 left is below 17, and index 1 is returned. The weights
    // must add up to more than 0.
    template <std::size_t N>
    std::size_t pick(const std::array<int, N>& weights) noexcept {  // an index, as likely as its weight
        int total = 0;
        for (const int w : weights) total += w;
        int at = between(0, total - 1);
        for (std::size_t i = 0; i < N; ++i) {
            if (at < weights[i]) return i;
            at -= weights[i];
        }
        return N - 1;
    }

private:
    std::uint64_t state_;
};

struct ClassPlan {
    const char* name;  // the race name, class included
    double level;      // the mean index of the first three on a day of no variant
};

constexpr std::array<ClassPlan, 9> kClasses{{
    {"2歳新馬", 78.0},
    {"3歳未勝利", 82.0},
    {"3歳以上1勝クラス", 88.0},
    {"3歳以上2勝クラス", 92.0},
    {"3歳以上3勝クラス", 95.0},
    {"ステークス(OP)", 98.0},
    {"記念(G3)", 100.0},
    {"杯(G2)", 102.0},
    {"優駿(G1)", 105.0},
}};
// Matched to kClasses by position, so the two arrays must be changed together.
constexpr std::array<int, 9> kClassShares{8, 30, 25, 13, 7, 8, 5, 3, 1};  // of races, in hundredths

// Both distance tables hold nine entries, because generateSeason() draws the position from 0 to 8
// for either surface.
constexpr std::array<int, 9> kTurfDistances{1200, 1400, 1600, 1800, 2000, 2200, 2400, 2500, 3000};
constexpr std::array<int, 9> kDirtDistances{1000, 1150, 1200, 1400, 1600, 1700, 1800, 1900, 2100};
constexpr std::array<Going, 4> kGoings{Going::Good, Going::SlightlyHeavy, Going::Heavy, Going::Bad};
// Matched to kGoings by position.
constexpr std::array<int, 4> kGoingShares{70, 17, 8, 5};

std::string dateText(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    // Appended piece by piece: GCC 12 warns falsely of overlap in "0" + text.
    std::string text = std::to_string(static_cast<int>(ymd.year()));
    for (const unsigned n : {static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day())}) {
        text += n < 10 ? "/0" : "/";
        text += std::to_string(n);
    }
    return text;
}

// Takes tenths of a second: 687 gives 1 minute, 68 % 60 = 8 seconds and 7 tenths, written 1:08.7.
std::string timeText(int tenths) {
    const int minutes = tenths / 600;
    const int seconds = tenths / 10 % 60;
    std::string text = std::to_string(minutes);
    text += seconds < 10 ? ":0" : ":";
    text += std::to_string(seconds);
    text += '.';
    text += std::to_string(tenths % 10);
    return text;
}

// Splits the time into the texts a person would type and runs the normal calculation, so the
// planted times follow whatever that calculation does. The index is read without asking whether
// there is one, so the race must be one it can rate; jump races do not come here.
double indexAt(const Race& race, int tenths) {
    const std::string distance = std::to_string(race.distance);
    const std::string fun = std::to_string(tenths / 600);
    const std::string byo = std::to_string(tenths / 10 % 60);
    const std::string ss = std::to_string(tenths % 10);
    const SpeedIndexResult r = calculateSpeedIndex(
        RaceEntryView{venueText(race.venue), goingText(race.going), race.surface, distance, fun, byo, ss});
    return r.sisuu();
}

// The time whose index is nearest the one wanted: the index falls as the
// time grows, so halving the range finds it.
int timeFor(const Race& race, double index) {
    // The range is 0:00.1 to 5:59.9, in tenths. Each step keeps a time at or above the wanted
    // index in fast and one below it in slow, until they are neighbours.
    int fast = 1, slow = 5 * 600 + 59 * 10 + 9;
    while (slow - fast > 1) {
        const int mid = (fast + slow) / 2;
        (indexAt(race, mid) >= index ? fast : slow) = mid;
    }
    // An equal distance goes to the faster time. An index beyond either end of the range yields
    // the time at that end.
    return std::fabs(indexAt(race, fast) - index) <= std::fabs(indexAt(race, slow) - index) ? fast : slow;
}

// Sorting the indices from high to low first lets places be given out in order while the times are
// made. A scratched horse uses up no place, so the next one still gets the following number.
void addRunners(Race& race, double level, const SeasonPlan& plan, Draws& draws) {
    std::vector<double> indices;
    for (int i = 0; i < plan.runners; ++i) indices.push_back(level + draws.normal(plan.runnerSpread));
    std::sort(indices.begin(), indices.end(), std::greater<>());
    // The first three of 14 horses lie about 1.27 spreads above the field's
    // mean; taken back, the level is what the first three are worth.
    const double lift = 1.27 * plan.runnerSpread;
    int place = 0;
    for (const double index : indices) {
        const int weight = draws.between(52, 58);
        if (draws.uniform() < plan.scratchShare) {
            race.runners.push_back({"取消", "", weight});
            continue;
        }
        // With no index to aim at, a jump race takes a random time from 3:00.0 to 3:30.0.
        const int tenths = race.jump ? 3 * 600 + draws.between(0, 300) : timeFor(race, index - lift);
        race.runners.push_back({std::to_string(++place), timeText(tenths), weight});
    }
}

}  // namespace

Season generateSeason(const SeasonPlan& plan) {
    Draws draws(plan.seed);
    Season season;
    const std::chrono::sys_days firstSaturday{std::chrono::year{2024} / std::chrono::January / 6};
    int venueTurn = 0;
    for (int week = 0; week < plan.weeks; ++week) {
        // Room for ten venues, so venuesPerDate must not be more. With three a date, week 0 has
        // venues 0, 1, 2 and week 3 has 9, 0, 1; Saturday and Sunday share the same ones.
        std::array<Venue, 10> venues{};
        for (int v = 0; v < plan.venuesPerDate; ++v)
            venues[static_cast<std::size_t>(v)] = static_cast<Venue>((venueTurn + v) % 10);
        venueTurn += plan.venuesPerDate;
        for (int weekday = 0; weekday < 2; ++weekday) {
            const std::string date = dateText(firstSaturday + std::chrono::days{7 * week + weekday});
            for (int v = 0; v < plan.venuesPerDate; ++v) {
                const Venue venue = venues[static_cast<std::size_t>(v)];
                // Runs on through turf, dirt and the jump race, so a race number occurs once per
                // venue and date.
                int number = 0;
                for (const Surface surface : {Surface::Turf, Surface::Dirt}) {
                    double planted = draws.normal(plan.variantSpread);
                    planted = std::clamp(planted, -plan.variantLimit, plan.variantLimit);
                    const Going going = kGoings[draws.pick(kGoingShares)];
                    const int races = draws.between(plan.fewestRaces, plan.mostRaces);
                    season.days.push_back({date, venue, surface, planted, races});
                    for (int r = 0; r < races; ++r) {
                        const ClassPlan& cls = kClasses[draws.pick(kClassShares)];
                        const auto& distances = surface == Surface::Turf ? kTurfDistances : kDirtDistances;
                        Race race{date,
                                  venue,
                                  false,
                                  surface,
                                  ++number,
                                  cls.name,
                                  distances[static_cast<std::size_t>(draws.between(0, 8))],
                                  going,
                                  {}};
                        // Class level, the race's own stray and the day's variant simply add up:
                        // 82.0 + 0.5 + 4.0 aims the first three at 86.5.
                        addRunners(race, cls.level + draws.normal(plan.raceSpread) + planted, plan, draws);
                        season.races.push_back(std::move(race));
                    }
                }
                // The jump race goes into season.races only: it belongs to no Day and is not in
                // any day's race count.
                if (draws.uniform() < plan.jumpShare) {
                    Race race{date, venue, true, Surface::Turf, ++number, "障害3歳以上オープン", 3000, Going::Good, {}};
                    addRunners(race, 0.0, plan, draws);
                    season.races.push_back(std::move(race));
                }
            }
        }
    }
    return season;
}

void writeResults(const Season& season, std::ostream& out) {
    out << "日付,開催,R,レース名,コース,馬場,着順,馬名,斤量,タイム\n";
    int horse = 0;
    for (const Race& race : season.races) {
        // The jump flag is tested first because jump races are stored with Surface::Turf and would
        // otherwise be written as 芝.
        const std::string course = std::string(race.jump                       ? "障"
                                               : race.surface == Surface::Turf ? "芝"
                                                                               : "ダ") +
                                   std::to_string(race.distance);
        for (const Runner& runner : race.runners) {
            out << race.date << ',' << venueText(race.venue) << ',' << race.number << ',' << race.name << ',' << course
                << ',' << goingText(race.going) << ',' << runner.position << ",馬" << ++horse % 9000 << ','
                << runner.weight << ',' << runner.time << '\n';
        }
    }
}

void writeDays(const Season& season, std::ostream& out) {
    out << "date,venue,surface,planted,races\n";
    for (const Day& day : season.days) {
        out << day.date << ',' << venueText(day.venue) << ',' << surfaceText(day.surface) << ',' << day.planted << ','
            << day.races << '\n';
    }
}

}  // namespace kestrova::season
