// The second reading of --variant takes the first reading's ratings back
// only while each record is the one they were kept for.
#include "lib/variant/variant_ratings.hpp"

#include <gtest/gtest.h>

#include "kestrova/speed_index.hpp"

namespace kestrova::rate {
namespace {

Rating indexed(double sisuu) {
    Rating r;
    r.result = SpeedIndexResult(sisuu, DecimalSeparator{});
    return r;
}

Rating refused(Refusal why) {
    Rating r;
    r.early = why;
    return r;
}

class VariantRatingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ratings.keep(11, indexed(88.50000000000001));
        ratings.keep(22, refused(Refusal::NotRun));
        ratings.keep(33, indexed(-9.899999999999949));
        ratings.startTaking();
    }
    VariantRatings ratings;
};

TEST_F(VariantRatingsTest, kept_ratings_come_back_in_order_with_the_engines_display_text) {
    ASSERT_TRUE(ratings.taking());
    const auto first = ratings.take(11, true);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->index(), "88.5");
    const auto second = ratings.take(22, true);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->refusal(), Refusal::NotRun);
    const auto third = ratings.take(33, true);
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(third->index(), "-9.89999999999995");
}

TEST_F(VariantRatingsTest, a_record_that_changed_is_rated_again_and_so_is_every_one_after_it) {
    ASSERT_TRUE(ratings.take(11, true).has_value());
    EXPECT_FALSE(ratings.take(99, true).has_value());
    // The next kept print matches, but the input is no longer the one read first.
    EXPECT_FALSE(ratings.take(33, true).has_value());
}

TEST_F(VariantRatingsTest, a_record_beyond_those_kept_is_rated_again) {
    for (const std::uint64_t print : {11U, 22U, 33U}) ASSERT_TRUE(ratings.take(print, true).has_value());
    EXPECT_FALSE(ratings.take(44, true).has_value());
}

}  // namespace
}  // namespace kestrova::rate
