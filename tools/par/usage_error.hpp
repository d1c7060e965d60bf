// A bad option value: the message names the option and the forms it takes.
#pragma once

#include <stdexcept>

namespace kestrova::par {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace kestrova::par
