// Reading --variant-file FILE into the variant pass.
#pragma once

#include <string>

#include "rate/rated_input.hpp"
#include "rate/variant_pass.hpp"

namespace kestrova::rate {

// The file's days go to the pass. A record that gives no day is reported
// with its line and skipped; so is a second record for a day already
// given. Gives the exit status it adds: 0, kExitDataError or kExitNoInput.
// Problems go to report as "FILE:LINE" and what.
int readVariantFile(const std::string& path, VariantPass& pass, const Reporter& report);

}  // namespace kestrova::rate
