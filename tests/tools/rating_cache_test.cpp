// Remembered ratings must be exactly what the engine says for that record.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kestrova/speed_index.hpp"
#include "rate/record_rater.hpp"
#include "rate/refusal.hpp"

namespace {

using kestrova::RaceEntry;
using kestrova::Surface;
using kestrova::rate::ColumnPositions;
using kestrova::rate::RecordRater;

// Header order: venue, going, surface, distance, minutes, seconds, tenths.
const ColumnPositions kInOrder{{0, 1, 2, 3, 4, 5, 6}};

std::string engineSays(const std::array<std::string, 7>& f) {
    const RaceEntry entry{f[0], f[1], f[2] == "芝" ? Surface::Turf : Surface::Dirt, f[3], f[4], f[5], f[6]};
    const auto result = kestrova::calculateSpeedIndex(entry);
    if (result.failure()) return "refused " + std::string(kestrova::rate::refusalName(*result.failure()));
    return std::string(result.displayText());
}

std::string raterSays(RecordRater& rater, const std::array<std::string, 7>& f) {
    const std::array<std::string_view, 7> views{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
    const auto rating = rater.rate(views);
    if (!rating.refusal.empty()) return "refused " + std::string(rating.refusal);
    return std::string(rating.index);
}

// Records whose texts run together the same way, or differ only in surface,
// must not be taken for one another.
TEST(RatingCache, NeighbouringEntriesKeptApart) {
    const std::vector<std::array<std::string, 7>> records{
        {"京都", "良", "芝", "1600", "1", "32", "8"},  {"京都", "良", "ダート", "1600", "1", "32", "8"},
        {"京都", "良", "芝", "160", "01", "32", "8"},  {"京都", "良", "芝", "1600", "1", "3", "28"},
        {"京都良", "", "芝", "1600", "1", "32", "8"},  {"京都", "良", "芝", "1600", "1", "32", ""},
        {"京都", "良", "芝", "1600", "1", "32", "8 "},
    };
    RecordRater rater(kInOrder, 7);
    for (int pass = 0; pass < 3; ++pass) {
        for (const auto& r : records) EXPECT_EQ(raterSays(rater, r), engineSays(r)) << r[3] << "," << r[4];
    }
}

// Far more distinct records than slots, each seen several times, with long
// texts that cannot be remembered mixed in.
TEST(RatingCache, AgreesWithTheEngineOverManyEntries) {
    RecordRater rater(kInOrder, 7);
    int mismatches = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 120000; ++i) {
            const int distance = 1000 + (i % 27) * 100;
            const std::string venue = (i % 97 == 0) ? std::string(40, 'v') : "東京";
            const std::array<std::string, 7> r{venue,
                                               (i % 3) ? "良" : "重",
                                               (i % 2) ? "芝" : "ダート",
                                               std::to_string(distance),
                                               std::to_string(i % 4),
                                               std::to_string((i / 4) % 61),
                                               std::to_string((i / 7) % 10)};
            if (raterSays(rater, r) != engineSays(r)) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Records that hardly repeat, enough to fill the cache and have it left
// alone, then a few entries over and over: rated alike whether the cache is
// asked or not, and right once it is asked again.
TEST(RatingCache, AgreesWithTheEngineWhileLeftAloneAndAfter) {
    RecordRater rater(kInOrder, 7);
    int mismatches = 0;
    for (int i = 0; i < 500000; ++i) {
        const bool repeating = i >= 300000;
        const int n = repeating ? i % 50 : i;
        const std::array<std::string, 7> r{(n % 2) ? "東京" : "京都",     (n % 3) ? "良" : "重",
                                           (n % 5) ? "芝" : "ダート",     std::to_string(1000 + n % 2601),
                                           std::to_string(n % 3),         std::to_string((n / 3) % 60),
                                           std::to_string((n / 180) % 10)};
        if (raterSays(rater, r) != engineSays(r)) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
