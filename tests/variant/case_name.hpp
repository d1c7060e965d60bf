// Names each case of a table after its `name` field, so a failure says
// which row broke.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kestrova::variant {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace kestrova::variant
