/*
 * Compares the variants in a rated CSV with those planted in the season. It first reads the whole
 * CSV, keeping one variant per date, venue and surface and the plain and adjusted indices of one
 * class, then walks the season's days and looks each up by the same text key. Both sides must
 * therefore spell date, venue and surface alike.
 */
#include "season_score.hpp"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kestrova::season {
namespace {

// The generated files and the tool's output for them hold no quoted field.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // Without a further comma the length is huge and substr stops at the end of the line, so
        // the last field is kept even when empty.
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

std::size_t columnOf(const std::vector<std::string>& header, std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) return i;
    }
    throw std::runtime_error("rated output lacks the column " + std::string(name));
}

// 芝 and ダ are three bytes each in UTF-8, so cutting there drops the distance: 芝2000 gives a key
// like 2024/01/06|京都|芝.
std::string dayOf(std::string_view date, std::string_view venue, std::string_view course) {
    // The course starts with 芝 or ダ; a jump race's 障 makes a day no generated day has.
    return std::string(date) + "|" + std::string(venue) + "|" + std::string(course.substr(0, 3));
}

// Divides by one less than the count, so it needs at least two values. For 80, 82, 84 the squares
// add up to 8, and the root of 8 / 2 is 2.
double spread(const std::vector<double>& values) {
    double mean = 0.0;
    for (const double v : values) mean += v;
    mean /= static_cast<double>(values.size());
    double squares = 0.0;
    for (const double v : values) squares += (v - mean) * (v - mean);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

}  // namespace

Score scoreRated(const Season& season, std::istream& rated, int minRaces, double tolerance,
                 const std::string& spreadClass) {
    std::string line;
    if (!std::getline(rated, line)) throw std::runtime_error("rated output is empty");
    const std::vector<std::string> header = split(line);
    const std::size_t date = columnOf(header, "日付"), venue = columnOf(header, "開催"),
                      course = columnOf(header, "コース"), name = columnOf(header, "レース名"),
                      index = columnOf(header, "index"), variant = columnOf(header, "variant"),
                      adjusted = columnOf(header, "adjusted");
    std::map<std::string, double> found;
    std::vector<double> raw, adjustedValues;
    while (std::getline(rated, line)) {
        const std::vector<std::string> f = split(line);
        // The column positions come from the header, so a shorter record would be read past its
        // end.
        if (f.size() < header.size()) throw std::runtime_error("rated output has a short record: " + line);
        // Every runner of a day writes to the same key; the last variant that is not empty stays.
        if (!f[variant].empty()) found[dayOf(f[date], f[venue], f[course])] = std::stod(f[variant]);
        // Requires both values, so the two spreads are taken over the same runs.
        if (f[name] == spreadClass && !f[index].empty() && !f[adjusted].empty()) {
            raw.push_back(std::stod(f[index]));
            adjustedValues.push_back(std::stod(f[adjusted]));
        }
    }
    Score score;
    for (const Day& day : season.days) {
        if (day.races < minRaces) continue;
        ++score.days;
        const std::string surface = day.surface == Surface::Turf ? "芝" : "ダ";
        const auto f = found.find(dayOf(day.date, venueText(day.venue), surface));
        if (f == found.end()) continue;
        ++score.found;
        // Planted 4.2 and found 5.5 differ by 1.3, which counts at a tolerance of 1.5.
        if (std::fabs(f->second - day.planted) <= tolerance) ++score.within;
    }
    score.share = score.days > 0 ? static_cast<double>(score.within) / score.days : 0.0;
    score.spreadClass = spreadClass;
    score.spreadRuns = static_cast<int>(raw.size());
    if (raw.size() > 1) {
        score.rawSpread = spread(raw);
        score.adjustedSpread = spread(adjustedValues);
    }
    return score;
}

}  // namespace kestrova::season
