// The kept display texts: every index given gets exactly the text made for
// it afresh, whether its slot held it, another index or nothing yet.
#include "lib/rating/index_text_cache.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kestrova/display_text.hpp"

namespace kestrova::rate {
namespace {

TEST(IndexTextCache, gives_each_index_the_text_made_for_it_afresh) {
    std::vector<double> indices{
        0.0,         -0.0, 88.5, 88.5, 88.49999999999999, -12.3, 1e15, 5e-16, std::numeric_limits<double>::infinity(),
        std::nan("")};
    // Far more indices than slots, each given twice, so slots are taken over
    // by other indices and then asked for their first one again.
    for (int i = 0; i < 20000; ++i) indices.push_back(40.0 + i * 0.1);
    for (int i = 0; i < 20000; ++i) indices.push_back(40.0 + i * 0.1);
    IndexTextCache cache;
    for (const double index : indices) {
        ASSERT_EQ(cache.textOf(index).view(), displayTextOf(index).view()) << index;
    }
}

}  // namespace
}  // namespace kestrova::rate
