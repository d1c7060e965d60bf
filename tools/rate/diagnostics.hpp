// Messages on standard error, "kestrova-rate: WHERE: WHAT".
#pragma once

#include <string_view>

namespace kestrova::rate {

void report(std::string_view where, std::string_view what);

}  // namespace kestrova::rate
