// Names each case of a parameterised test after its `name` field, so a
// failure says which row of the table broke.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kestrova::testing_support {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace kestrova::testing_support
