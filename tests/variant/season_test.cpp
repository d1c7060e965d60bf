#include "lib/variant/season.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "lib/decimal/exact.hpp"

namespace kestrova::variant {
namespace {

using decimal::Exact;
using kestrova::testing_support::CaseName;

Exact shown(double v) {
    return *decimal::shownValue(v);
}

// A race of a card worked by hand: three runs, each at its figure, so the
// figure is the number written.
struct Race {
    std::string day;  // a short name; the test makes the key
    std::optional<RaceClass> raceClass;
    double figure;
};

struct Card {
    const char* name;
    std::vector<Race> races;
    std::vector<std::pair<std::string, long long>> given;
    std::vector<std::pair<std::string, std::optional<long long>>> variants;  // in tenths
};

DayKey keyOf(KeyMaker& keys, const std::string& day) {
    return keys.day("2024/10/27", day, Surface::Turf);
}

std::vector<Race> repeated(const std::string& day, RaceClass c, double figure, int times) {
    return std::vector<Race>(static_cast<std::size_t>(times), Race{day, c, figure});
}

std::vector<Race> operator+(std::vector<Race> a, const std::vector<Race>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class HandWorkedCards : public ::testing::TestWithParam<Card> {};

TEST_P(HandWorkedCards, give_the_variants_worked_by_hand) {
    const Card& card = GetParam();
    Season season(FigureRule::BestThreeIndices);
    KeyMaker keys;
    int race = 0;
    for (const Race& r : card.races) {
        const RaceKey raceKey = keys.raceWithId(std::to_string(race++));
        for (int run = 0; run < 3; ++run) {
            season.addRun(raceKey, keyOf(keys, r.day), r.raceClass, r.figure, std::nullopt);
        }
    }
    for (const auto& [day, tenths] : card.given) season.giveVariant(keyOf(keys, day), tenths);
    season.settle();
    for (const auto& [day, tenths] : card.variants) EXPECT_EQ(season.variantTenths(keyOf(keys, day)), tenths) << day;
}

// Days named by venue, all one date. With no class read, the par is the
// median of every figure: 90 96 97 98 [99] 100 101 104 110 = 99.
const std::vector<Race> kOneClassCard{
    {"京都", {}, 100}, {"京都", {}, 104}, {"京都", {}, 101},                    // 1 5 2: 2.0
    {"阪神", {}, 96},  {"阪神", {}, 99},  {"阪神", {}, 97},  {"阪神", {}, 98},  // -3 0 -2 -1: -1.5
    {"東京", {}, 110}, {"東京", {}, 90},                                        // two races: none
};

// 20 races of 1勝クラス at 90 on one day; three of 2勝クラス on another at 95,
// 96, 97. The 2勝 class, too thin for a par, is pooled with 1勝 (未勝利 has
// none): par 90, so its day is 5 6 7 over par: 6.0, not 0.0.
const std::vector<Race> kPooledCard =
    repeated("京都", RaceClass::Win1, 90, 20) +
    std::vector<Race>{{"阪神", RaceClass::Win2, 95}, {"阪神", RaceClass::Win2, 96}, {"阪神", RaceClass::Win2, 97}};

// G1 at the top has one neighbour a step down (G2, 2 races), so the pool
// takes two steps: G1 104 106 108, G2 100 102, G3 20 at 95. Median of the
// 25 is 95: the G1 day is 9 11 13: 11.0.
const std::vector<Race> kEdgeCard =
    repeated("中山", RaceClass::G3, 95, 20) + std::vector<Race>{{"京都", RaceClass::G2, 100},
                                                                {"京都", RaceClass::G2, 102},
                                                                {"東京", RaceClass::G1, 104},
                                                                {"東京", RaceClass::G1, 106},
                                                                {"東京", RaceClass::G1, 108}};

// A race of no class read among races with classes has no par and counts for
// no day: 京都 keeps two races over par and so has no variant.
const std::vector<Race> kUnreadClassCard =
    repeated("中山", RaceClass::Win1, 90, 20) +
    std::vector<Race>{{"京都", RaceClass::Win1, 91}, {"京都", RaceClass::Win1, 92}, {"京都", {}, 120}};

// Ties as shown, whose doubles lie a hair to either side: 90 five times is
// the par; 京都's median difference is (2.7 + 2.8) / 2 = 2.75, 阪神's the
// middle of -3.5, -3.45 and -3.4. Each is written half away from zero.
const std::vector<Race> kTieCard =
    repeated("中山", RaceClass::Win1, 90, 5) + std::vector<Race>{{"京都", RaceClass::Win1, 92.69999999999997},
                                                                 {"京都", RaceClass::Win1, 92.80000000000001},
                                                                 {"京都", RaceClass::Win1, 92.69999999999997},
                                                                 {"京都", RaceClass::Win1, 92.80000000000001},
                                                                 {"阪神", RaceClass::Win1, 86.5},
                                                                 {"阪神", RaceClass::Win1, 86.55000000000001},
                                                                 {"阪神", RaceClass::Win1, 86.6}};

INSTANTIATE_TEST_SUITE_P(
    Cards, HandWorkedCards,
    ::testing::Values(
        Card{"odd_and_even_counts_and_a_thin_day",
             kOneClassCard,
             {},
             {{"京都", 20}, {"阪神", -15}, {"東京", std::nullopt}}},
        Card{"file_variant_overrides_one_day",
             kOneClassCard,
             {{"京都", -7}, {"東京", 4}},
             {{"京都", -7}, {"阪神", -15}, {"東京", 4}}},
        Card{"thin_class_pooled_with_its_neighbour", kPooledCard, {}, {{"京都", 0}, {"阪神", 60}}},
        Card{"top_class_pools_two_steps_down", kEdgeCard, {}, {{"東京", 110}, {"中山", 0}, {"京都", std::nullopt}}},
        Card{"race_of_no_class_among_classes_counts_for_nothing", kUnreadClassCard, {}, {{"京都", std::nullopt}}},
        Card{"day_never_seen", kOneClassCard, {}, {{"札幌", std::nullopt}}},
        Card{"exact_ties_round_half_away_from_zero", kTieCard, {}, {{"中山", 0}, {"京都", 28}, {"阪神", -35}}}),
    CaseName{});

struct KeyCase {
    const char* name;
    std::string_view dateA, venueA, dateB, venueB;
    bool oneDay;
};

class DayKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DayKeys, meet_where_the_texts_name_one_day) {
    KeyMaker keys;
    const KeyCase& k = GetParam();
    EXPECT_EQ(keys.day(k.dateA, k.venueA, Surface::Turf) == keys.day(k.dateB, k.venueB, Surface::Turf), k.oneDay);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DayKeys,
    ::testing::Values(KeyCase{"date_forms", "2024/10/27", "東京", "20241027", "東京", true},
                      KeyCase{"venue_as_published", "2024/10/27", "東京", "2024/10/27", "4東京8", true},
                      KeyCase{"english_venue", "2024/10/27", "Tokyo", "2024/10/27", " 東京", true},
                      KeyCase{"other_date", "2024/10/27", "東京", "2024/10/28", "東京", false},
                      KeyCase{"other_venue", "2024/10/27", "東京", "2024/10/27", "京都", false},
                      KeyCase{"unknown_venues_by_text", "2024/10/27", "大井", "2024/10/27", "船橋", false}),
    CaseName{});

TEST(DayKeys, turf_and_dirt_of_one_date_are_two_days) {
    KeyMaker keys;
    EXPECT_NE(keys.day("2024/10/27", "東京", Surface::Turf), keys.day("2024/10/27", "東京", Surface::Dirt));
}

TEST(RaceKeys, meet_on_race_number_forms_and_tell_ids_from_numbers) {
    KeyMaker keys;
    EXPECT_EQ(keys.race("2024/10/27", "東京", "11"), keys.race("20241027", "東京", "11R"));
    EXPECT_NE(keys.race("2024/10/27", "東京", "11"), keys.race("2024/10/27", "東京", "12"));
    EXPECT_NE(keys.raceWithId("0"), keys.race("2024/10/27", "東京", "0"));
    EXPECT_EQ(keys.raceWithId("202405050811"), keys.raceWithId(" 202405050811 "));
}

// Figures by class, and the par each class is given from its own figures
// or, when it has fewer than 20, from its neighbours' too, nearest first.
struct ClassPool {
    const char* name;
    std::vector<std::pair<RaceClass, std::vector<double>>> figures;
    std::vector<std::pair<RaceClass, std::optional<double>>> pars;
};

std::vector<double> times(int n, double figure) {
    return std::vector<double>(static_cast<std::size_t>(n), figure);
}

class ClassPars : public ::testing::TestWithParam<ClassPool> {};

TEST_P(ClassPars, are_the_median_of_the_class_or_of_its_pool) {
    FiguresByClass figures;
    for (const auto& [c, values] : GetParam().figures) {
        for (const double v : values) figures[static_cast<std::size_t>(c)].push_back(shown(v));
    }
    const auto pars = classPars(figures);
    for (const auto& [c, par] : GetParam().pars)
        EXPECT_EQ(pars[static_cast<std::size_t>(c)], par ? std::optional(shown(*par)) : std::nullopt)
            << "class " << static_cast<int>(c);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, ClassPars,
    ::testing::Values(ClassPool{"a_class_with_enough_figures_keeps_its_own_median_beside_a_thin_neighbour",
                                {{RaceClass::Win1, times(20, 90.0)}, {RaceClass::Win2, {120.0}}},
                                {{RaceClass::Win1, 90.0}, {RaceClass::Win2, 90.0}, {RaceClass::Maiden, std::nullopt}}},
                      ClassPool{"every_class_thin_pools_them_all",
                                {{RaceClass::Newcomer, {80.0, 82.0}}, {RaceClass::G1, {110.0, 112.0}}},
                                {{RaceClass::Newcomer, 96.0}, {RaceClass::G1, 96.0}}},
                      // 3勝 takes both neighbours a step away, 2勝 and オープン, and no more:
                      // the 21st of 20 at 90, its 95 and 20 at 100. G3 two steps up is left out.
                      ClassPool{"a_thin_class_pools_its_neighbours_a_step_away_in_the_class_order",
                                {{RaceClass::Win2, times(20, 90.0)},
                                 {RaceClass::Win3, {95.0}},
                                 {RaceClass::Open, times(20, 100.0)},
                                 {RaceClass::G3, times(20, 105.0)}},
                                {{RaceClass::Win3, 95.0}}},
                      ClassPool{"a_class_of_exactly_twenty_figures_is_not_pooled",
                                {{RaceClass::Win1, times(20, 90.0)}, {RaceClass::Win2, times(21, 120.0)}},
                                {{RaceClass::Win1, 90.0}, {RaceClass::Win2, 120.0}}}),
    CaseName{});

struct RunOf {
    double index;
    std::optional<int> position;
};

struct Figure {
    const char* name;
    FigureRule rule;
    std::vector<RunOf> runs;
    std::optional<double> figure;
};

class RaceFigure : public ::testing::TestWithParam<Figure> {};

// A season of one race and no class: its one par is the race's own figure.
TEST_P(RaceFigure, is_the_mean_of_the_right_runs) {
    const Figure& f = GetParam();
    Season season(f.rule);
    KeyMaker keys;
    for (const RunOf& r : f.runs) season.addRun(keys.raceWithId("race"), keyOf(keys, "京都"), {}, r.index, r.position);
    season.settle();
    EXPECT_EQ(season.oneClassPar(), f.figure ? std::optional(shown(*f.figure)) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RaceFigure,
    ::testing::Values(
        Figure{"first_three_finishers", FigureRule::FirstThreeFinishers, {{90, 4}, {99, 1}, {96, 2}, {93, 3}}, 96.0},
        Figure{"dead_heat_for_third_counts_both",
               FigureRule::FirstThreeFinishers,
               {{99, 1}, {96, 2}, {93, 3}, {92, 3}, {91, 5}},
               95.0},
        Figure{
            "third_not_rated_gives_none", FigureRule::FirstThreeFinishers, {{99, 1}, {96, 2}, {95, std::nullopt}}, {}},
        Figure{"best_three_of_five",
               FigureRule::BestThreeIndices,
               {{90, {}}, {99, {}}, {80, {}}, {96, {}}, {93, {}}},
               96.0},
        // 99.5 + 87 + 97.3 is 283.8 as shown, a third of it 94.6 exactly.
        Figure{"the_mean_is_of_the_indices_as_shown",
               FigureRule::FirstThreeFinishers,
               {{99.5, 1}, {87, 2}, {97.29999999999995, 3}},
               94.6},
        Figure{"two_runs_give_none", FigureRule::BestThreeIndices, {{90, {}}, {99, {}}}, {}}),
    CaseName{});

}  // namespace
}  // namespace kestrova::variant
