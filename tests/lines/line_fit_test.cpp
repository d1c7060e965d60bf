// Lines fitted by least squares over races worked by hand.
#include "lines/line_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "case_name.hpp"

namespace {

using namespace kestrova::lines;

TEST(LineFit, goes_through_three_distances_that_lie_on_one_line) {
    // pace = 0.004 d + 55: 59.8 at 1200, 61.4 at 1600, 63 at 2000.
    const std::vector<RacePoint> points{{1200, 59.8}, {1600, 61.4}, {2000, 63.0}, {1600, 61.4}};
    const LineFit fit = fitLine(points, 3);
    ASSERT_EQ(fit.status, FitStatus::Ok);
    ASSERT_TRUE(fit.line);
    EXPECT_NEAR(fit.line->a, 0.004, 1e-12);
    EXPECT_NEAR(fit.line->b, 55.0, 1e-9);
    EXPECT_NEAR(*fit.residualSd, 0.0, 1e-9);
    EXPECT_EQ(fit.races, 4u);
    EXPECT_EQ(fit.distances, 3u);
}

TEST(LineFit, gives_the_spread_of_the_races_about_the_line) {
    // Two races a distance, 0.1 s either side of 0.004 d + 55: residuals of
    // 0.1 each, 6 races and 4 degrees of freedom, sd = sqrt(0.06 / 4).
    const std::vector<RacePoint> points{{1200, 59.9}, {1200, 59.7}, {1600, 61.5},
                                        {1600, 61.3}, {2000, 63.1}, {2000, 62.9}};
    const LineFit fit = fitLine(points, 3);
    ASSERT_EQ(fit.status, FitStatus::Ok);
    EXPECT_NEAR(fit.line->a, 0.004, 1e-12);
    EXPECT_NEAR(fit.line->b, 55.0, 1e-9);
    EXPECT_NEAR(*fit.residualSd, std::sqrt(0.06 / 4.0), 1e-9);
}

struct ThinCase {
    const char* name;
    std::vector<RacePoint> points;
    std::size_t minRaces;
    FitStatus status;
};

class ThinLine : public testing::TestWithParam<ThinCase> {};

TEST_P(ThinLine, fits_no_line_and_says_why) {
    const LineFit fit = fitLine(GetParam().points, GetParam().minRaces);
    EXPECT_EQ(fit.status, GetParam().status);
    EXPECT_FALSE(fit.line);
    EXPECT_FALSE(fit.residualSd);
    EXPECT_EQ(fit.races, GetParam().points.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThinLine,
    testing::Values(
        ThinCase{"fewer_races_than_asked", {{1200, 60}, {1600, 61}, {2000, 63}}, 4, FitStatus::TooFewRaces},
        ThinCase{"no_race", {}, 1, FitStatus::TooFewRaces},
        ThinCase{"two_distances", {{1200, 60}, {1200, 60.2}, {1600, 61}, {1600, 61.1}}, 3, FitStatus::TooFewDistances},
        // Too few races is told first, as the status column names it.
        ThinCase{"too_few_races_at_two_distances", {{1200, 60}, {1600, 61}}, 30, FitStatus::TooFewRaces}),
    kestrova::testing_support::CaseName());

}  // namespace
