// A racing season made up with known track variants, to show that the
// variant method finds them: ten venues, turf and dirt, days of 6 to 12
// races of set classes, each race's indices drawn around its class's level
// with noise, and each day's variant planted in every time of that day.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "kestrova/race_keys.hpp"

namespace kestrova::season {

struct SeasonPlan {
    int weeks = 52;         // two race days (Saturday, Sunday) a week
    int venuesPerDate = 3;  // the ten venues take turns
    int fewestRaces = 6;    // races a day, for each venue and surface
    int mostRaces = 12;
    int runners = 14;            // starters a race, before scratchings
    double variantSpread = 6.0;  // the planted variants: normal, in index points
    double variantLimit = 15.0;  // and never beyond this
    double raceSpread = 1.2;     // how far a race's level strays from its class's
    double runnerSpread = 2.0;   // how far a horse strays from its race's level
    double jumpShare = 0.05;     // of venue days with one jump race (no index)
    double scratchShare = 0.02;  // of horses scratched (取消, no time)
    std::uint64_t seed = 20240106;
};

struct Runner {
    std::string position;  // 1, 2, ... or 取消
    std::string time;      // m:ss.t, empty when scratched
    int weight;            // kilograms carried
};

struct Race {
    std::string date;  // yyyy/mm/dd
    Venue venue;
    bool jump;  // 障: no surface the index knows
    Surface surface;
    int number;        // the race number of the venue's card
    std::string name;  // with the class in it, as results print it
    int distance;
    Going going;
    std::vector<Runner> runners;
};

// One date, venue and surface, with the variant planted in its times.
struct Day {
    std::string date;
    Venue venue;
    Surface surface;
    double planted;
    int races;
};

struct Season {
    std::vector<Race> races;
    std::vector<Day> days;
};

// The same plan gives the same season, on every system.
Season generateSeason(const SeasonPlan& plan);

// 日付,開催,R,レース名,コース,馬場,着順,馬名,斤量,タイム: one record a horse.
void writeResults(const Season& season, std::ostream& out);

// date,venue,surface,planted,races: one record a day.
void writeDays(const Season& season, std::ostream& out);

}  // namespace kestrova::season
