// The rater's index the same to the last digit whichever form the columns
// take.
#include "lib/rating/record_rater.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kestrova/race_keys.hpp"

namespace {

using namespace kestrova::rate;

// The one list serves as both arguments of locateColumns. A header that is not accepted is
// recorded as a failure, but the positions are still returned and the calling test runs on.
ColumnPositions positionsOf(std::vector<std::string_view> header) {
    const HeaderCheck check = locateColumns(header, header);
    EXPECT_TRUE(check.problems.empty() && check.isHeader());
    return check.positions;
}

// Folds either outcome into one text, so a single equality covers both: two refusals agree only
// when their names do, and the prefix marks a refusal off from an index.
std::string said(const Rating& r) {
    return r.refusal() ? "refused " + std::string(kestrova::refusalName(*r.refusal())) : std::string(r.index());
}

// Every venue, going and surface over distances and times across the table:
// the published forms must give the very text the window's seven give.
TEST(RecordRater, PublishedFormsRateExactlyAsTheWindowsTexts) {
    RecordRater window(positionsOf({"venue", "going", "surface", "distance", "minutes", "seconds", "tenths"}), 7,
                       false);
    RecordRater published(positionsOf({"開催", "馬場", "コース", "タイム"}), 4, false);
    // In the order of kGoingTexts, since g indexes both; reordering one would pair different
    // goings.
    constexpr std::array<std::string_view, 4> shortGoings{"良", "稍", "重", "不"};
    int compared = 0;
    for (std::size_t v = 0; v < kestrova::kVenueTexts.size(); ++v) {
        for (std::size_t g = 0; g < 4; ++g) {
            for (const bool turf : {true, false}) {
                // The step grows with the venue: 1000, 1100, 1200 for the first, 1000, 1101, 1202
                // for the second, so distances off the round hundreds are compared too.
                for (int distance = 1000; distance <= 3600; distance += 100 + static_cast<int>(v)) {
                    // Tenths of a second: 624 splits into 1 minute, 2 seconds and 4 tenths.
                    // Stepping by 37 brings up every last digit.
                    for (int tenths = 550; tenths < 2400; tenths += 37) {
                        const std::string d = std::to_string(distance);
                        const std::string fun = std::to_string(tenths / 600);
                        const std::string byo = std::to_string(tenths % 600 / 10);
                        const std::string ss = std::to_string(tenths % 10);
                        // Only the joined time pads its seconds: 624 gives "1:02.4" there, while
                        // the seven fields get "2".
                        const std::string byo2 = (byo.size() == 1 ? "0" : "") + byo;
                        const std::string venue = "1回" + std::string(kestrova::kVenueTexts[v]) + "2日";
                        const std::string course = std::string(turf ? "芝右" : "ダ") + d + "m";
                        const std::string time = fun + ":" + byo2 + "." + ss;
                        const std::array<std::string_view, 7> seven{kestrova::kVenueTexts[v],
                                                                    kestrova::kGoingTexts[g],
                                                                    turf ? "芝" : "ダート",
                                                                    d,
                                                                    fun,
                                                                    byo,
                                                                    ss};
                        const std::array<std::string_view, 4> four{venue, shortGoings[g], course, time};
                        const std::string expected = said(window.rate(seven));
                        ASSERT_EQ(said(published.rate(four)), expected) << venue << "," << course << "," << time;
                        ++compared;
                    }
                }
            }
        }
    }
    // Loops that hardly ran would otherwise pass with next to nothing compared. The first venue
    // alone gives 27 distances x 50 times x 8 = 10800.
    EXPECT_GT(compared, 10000);
}

}  // namespace
