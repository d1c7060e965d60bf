// The races of a season of results, each with the paces of its horses, and
// each race's pace as a standard-pace line is fitted from: the mean of its
// first three home.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kestrova/race_keys.hpp"
#include "lib/fitted/course_word.hpp"
#include "lib/text/race_class.hpp"
#include "lib/variant/keys.hpp"
#include "lines/line_fit.hpp"

namespace kestrova::lines {

// What a line is fitted for: a venue (the table's text of one of the ten,
// or another's stem), surface, going and course word.
struct LineKey {
    std::string venue;
    Surface surface;
    Going going;
    fitted::CourseWord course;
    friend bool operator==(const LineKey&, const LineKey&) = default;
};

// One horse's run, as its record gives it.
struct Run {
    variant::RaceKey race;
    LineKey line;
    double distance;
    double pace;                        // seconds per 1000 m
    std::optional<int> position;        // 1 for the winner; nothing when the record gives none
    std::optional<std::uint32_t> date;  // yyyymmdd
    std::optional<variant::RaceClass> raceClass;
};

struct RaceChoice {
    std::vector<variant::RaceClass> classes;  // empty: every race
    std::optional<std::uint32_t> since;       // yyyymmdd, inclusive
    std::optional<std::uint32_t> until;
};

class SeasonRaces {
public:
    // A race's key fields (line, distance, date, class) are those of its
    // first run met.
    void add(const Run& run);

    struct Line {
        LineKey key;
        std::vector<RacePoint> points;
    };
    // The lines in the order their first race was met, each with the pace of
    // every chosen race that has three timed horses to give one: the first
    // three home where the race's records give positions, else the three
    // fastest.
    std::vector<Line> lines(const RaceChoice& choice) const;

    std::size_t races() const noexcept { return races_.size(); }

private:
    struct Race {
        std::size_t line;  // index into keys_
        double distance;
        std::optional<std::uint32_t> date;
        std::optional<variant::RaceClass> raceClass;
        std::vector<std::pair<int, double>> paces;  // position (or 0) and pace
    };
    std::unordered_map<variant::RaceKey, Race, variant::RaceKeyHash> races_;
    std::vector<variant::RaceKey> order_;  // races in the order met
    std::vector<LineKey> keys_;
};

}  // namespace kestrova::lines
