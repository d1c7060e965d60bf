// Rating with the venue and going already matched: for every key of the
// table, and for texts that are none of its keys, the same index to the bit,
// the same text and the same refusal as rating the texts themselves.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kestrova/race_keys.hpp"
#include "kestrova/speed_index.hpp"

namespace kestrova {
namespace {

struct Named {
    std::string_view text;
    int key;  // its index among the table's texts, or -1
};

std::vector<Named> venues() {
    std::vector<Named> v;
    for (std::size_t i = 0; i < kVenueTexts.size(); ++i) v.push_back({kVenueTexts[i], static_cast<int>(i)});
    v.push_back({"大井", -1});  // rated on the fallback line
    v.push_back({"", -1});      // refused as missing
    return v;
}

std::vector<Named> goings() {
    std::vector<Named> g;
    for (std::size_t i = 0; i < kGoingTexts.size(); ++i) g.push_back({kGoingTexts[i], static_cast<int>(i)});
    g.push_back({"稍", -1});  // a known venue's reference line
    g.push_back({"", -1});
    return g;
}

struct Timed {
    std::string_view distance, fun, byo, ss;
};

constexpr Timed kRuns[] = {{"1200", "1", "10", "9"}, {"2400", "2", "24", "5"}, {"3200", "3", "18", "0"},
                           {"1600", "1", "60", "0"}, {"0", "1", "35", "0"},    {"", "1", "35", "0"}};

TEST(MatchedKeys, rate_every_venue_going_and_surface_as_their_texts_do) {
    for (const Named& venue : venues()) {
        for (const Named& going : goings()) {
            for (const Surface surface : {Surface::Turf, Surface::Dirt}) {
                for (const Timed& run : kRuns) {
                    const RaceEntryView entry{venue.text, going.text, surface, run.distance, run.fun, run.byo, run.ss};
                    const MatchedKeys keys{venue.key, going.key};
                    const SpeedIndexResult texts = calculateSpeedIndex(entry);
                    const SpeedIndexResult matched = calculateSpeedIndexMatched(entry, keys);
                    const SpeedIndexResult value = calculateSpeedIndexValueMatched(entry, keys);
                    const auto where =
                        std::string(venue.text) + " " + std::string(going.text) + " " + std::string(run.distance);
                    EXPECT_EQ(matched.failure(), texts.failure()) << where;
                    EXPECT_EQ(value.failure(), texts.failure()) << where;
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(matched.sisuu()),
                              std::bit_cast<std::uint64_t>(texts.sisuu()))
                        << where;
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(value.sisuu()), std::bit_cast<std::uint64_t>(texts.sisuu()))
                        << where;
                    EXPECT_EQ(matched.displayText(), texts.displayText()) << where;
                    EXPECT_EQ(value.displayText(), "") << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kestrova
