#include "par/number_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Label {
    const char* name;
    double index;
    const char* label;
};

class LabelsIndex : public testing::TestWithParam<Label> {};

// A whole index gains its one decimal; one asked with more keeps every digit
// it was asked with, since a rounded label would name another column.
TEST_P(LabelsIndex, with_one_decimal_at_least_and_never_rounded) {
    std::string out = "distance ";
    kestrova::par::appendIndexLabel(out, GetParam().index);
    EXPECT_EQ(out, std::string("distance ") + GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Indices, LabelsIndex,
                         testing::Values(Label{"hundred", 100, "100.0"}, Label{"eighty", 80, "80.0"},
                                         Label{"zero", 0, "0.0"}, Label{"negative_whole", -2000, "-2000.0"},
                                         Label{"one_decimal", 93.1, "93.1"}, Label{"two_decimals", 95.25, "95.25"},
                                         Label{"three_decimals", 88.125, "88.125"},
                                         Label{"negative_half", -0.5, "-0.5"}),
                         [](const testing::TestParamInfo<Label>& p) { return std::string(p.param.name); });

}  // namespace
