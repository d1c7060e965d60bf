// A season generated from known lines, with noise, gives the lines back:
// every built-in line, and one planted for a venue beyond the ten.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "kestrova/coefficient_table.hpp"
#include "lines/lines_program.hpp"

namespace {

using namespace kestrova;

constexpr int kRacesPerLine = 300;
constexpr double kRaceNoise = 0.12;                // seconds per 1000 m, one race against another
constexpr double kTolerance = 0.05;                // seconds per 1000 m, at 1200 m and at 2400 m
constexpr CoefficientPair kPlanted{0.0052, 55.3};  // 大井 ダート 良

// A fixed stream of pseudo-random numbers, the same on every platform
// (splitmix64; normals by Box and Muller), so that the season is too.
class Noise {
public:
    double uniform() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<double>((z ^ (z >> 31)) >> 11) / 9007199254740992.0;
    }
    double normal(double sd) {
        const double u = 1.0 - uniform();
        return sd * std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * uniform());
    }

private:
    std::uint64_t state_ = 27;
};

struct Planted {
    std::string venue;
    Surface surface;
    Going going;
    CoefficientPair line;
};

std::vector<Planted> plantedLines() {
    std::vector<Planted> lines;
    for (const CoefficientRow& row : CoefficientTable::rows()) {
        Going going = Going::Good;
        for (std::size_t g = 0; g < kGoingTexts.size(); ++g) {
            if (kGoingTexts[g] == row.going) going = static_cast<Going>(g);
        }
        lines.push_back({std::string(row.venue), row.surface, going, row.pair});
    }
    lines.push_back({"大井", Surface::Dirt, Going::Good, kPlanted});
    return lines;
}

std::string clockTime(double seconds) {
    const long tenths = std::lround(seconds * 10.0);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld.%ld", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

// Each race: its pace off the line by the race's noise, five runners about
// it, the first three home evenly either side so that their mean is the
// race's pace.
std::string season(const std::vector<Planted>& lines) {
    constexpr std::array<int, 7> kDistances{1000, 1200, 1400, 1600, 1800, 2000, 2400};
    constexpr std::array<double, 5> kOffsets{-0.1, 0.0, 0.1, 0.3, 0.6};
    Noise noise;
    std::string csv = "date,venue,race,surface,distance,going,finish,time\n";
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Planted& p = lines[l];
        for (int k = 0; k < kRacesPerLine; ++k) {
            const int distance = kDistances[static_cast<std::size_t>(k) % kDistances.size()];
            const double pace = p.line.a * distance + p.line.b + noise.normal(kRaceNoise);
            char date[16];
            std::snprintf(date, sizeof date, "2024-%02d-%02d", 1 + k / 28, 1 + k % 28);
            const std::string race = std::to_string(l + 1);
            for (std::size_t f = 0; f < kOffsets.size(); ++f) {
                csv.append(date).append(",").append(p.venue).append(",").append(race).append(",");
                csv.append(surfaceText(p.surface)).append(",").append(std::to_string(distance)).append(",");
                csv.append(goingText(p.going)).append(",").append(std::to_string(f + 1)).append(",");
                csv.append(clockTime((pace + kOffsets[f]) * distance / 1000.0)).append("\n");
            }
        }
    }
    return csv;
}

TEST(SeasonGenerator, gives_back_every_line_it_was_generated_from) {
    const std::vector<Planted> planted = plantedLines();
    const std::string path = testing::TempDir() + "kestrova_generated_season.csv";
    std::ofstream(path, std::ios::binary) << season(planted);

    lines::LinesOptions options;
    options.files = {path};
    options.input.everyFieldInUtf8 = true;
    int status = -1;
    const std::vector<lines::FittedLine> fitted = lines::fitSeason(
        options, [](std::string_view where, std::string_view what) { ADD_FAILURE() << where << ": " << what; }, status);
    std::remove(path.c_str());
    EXPECT_EQ(status, 0);
    ASSERT_EQ(fitted.size(), planted.size());

    std::map<std::tuple<std::string, Surface, Going>, CoefficientPair> found;
    for (const lines::FittedLine& f : fitted) {
        ASSERT_TRUE(f.fit.line) << f.key.venue;
        EXPECT_EQ(f.fit.races, static_cast<std::size_t>(kRacesPerLine));
        EXPECT_EQ(f.fit.distances, 7u);
        found[{f.key.venue, f.key.surface, f.key.going}] = *f.fit.line;
    }
    for (const Planted& p : planted) {
        const auto at = found.find({p.venue, p.surface, p.going});
        ASSERT_NE(at, found.end()) << p.venue;
        for (const double d : {1200.0, 2400.0}) {
            EXPECT_NEAR(at->second.a * d + at->second.b, p.line.a * d + p.line.b, kTolerance)
                << p.venue << " " << surfaceText(p.surface) << " " << goingText(p.going) << " at " << d << " m";
        }
    }
}

}  // namespace
