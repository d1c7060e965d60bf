// A command line the program cannot use: reported as a usage error, exit
// status 64. The message names the option and what it takes.
#pragma once

#include <stdexcept>

namespace kestrova::cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kestrova::cli
