// When the rating cache is asked and when it is left alone.
#include "rate/cache_gate.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>

namespace {

using kestrova::rate::CacheGate;

// One trial with the given number of hits, the rest misses.
void trial(CacheGate& gate, std::size_t hits) {
    for (std::size_t i = 0; i < CacheGate::kTrial; ++i) gate.looked(i < hits);
}

struct TrialCase {
    std::size_t hits;
    bool staysOpen;
};

void PrintTo(const TrialCase& c, std::ostream* os) {
    *os << c.hits << " found of " << CacheGate::kTrial;
}

class CacheGateTrial : public testing::TestWithParam<TrialCase> {};

TEST_P(CacheGateTrial, ClosesOnlyWhenFewerThanHalfFound) {
    CacheGate gate;
    trial(gate, GetParam().hits);
    EXPECT_EQ(gate.open(), GetParam().staysOpen);
}

INSTANTIATE_TEST_SUITE_P(Hits, CacheGateTrial,
                         testing::Values(TrialCase{CacheGate::kTrial, true}, TrialCase{CacheGate::kTrial / 2, true},
                                         TrialCase{CacheGate::kTrial / 2 - 1, false}, TrialCase{0, false}));

TEST(CacheGate, OpenUntilATrialIsOver) {
    CacheGate gate;
    for (std::size_t i = 0; i + 1 < CacheGate::kTrial; ++i) {
        gate.looked(false);
        ASSERT_TRUE(gate.open()) << i;
    }
    gate.looked(false);
    EXPECT_FALSE(gate.open());
}

TEST(CacheGate, ReopensAfterItsRestAndJudgesAfresh) {
    CacheGate gate;
    trial(gate, 0);
    for (std::size_t i = 0; i < CacheGate::kRest; ++i) {
        ASSERT_FALSE(gate.open()) << i;
        gate.passBy();
    }
    EXPECT_TRUE(gate.open());
    trial(gate, CacheGate::kTrial);
    EXPECT_TRUE(gate.open());
    gate.passBy();  // a record the cache cannot hold, while open
    EXPECT_TRUE(gate.open());
}

}  // namespace
