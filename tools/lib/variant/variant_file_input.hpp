// Reading --variant-file FILE into the variant pass.
#pragma once

#include <string>

#include "lib/table/table_input.hpp"
#include "lib/variant/variant_pass.hpp"

namespace kestrova::rate {

// The file's days go to the pass. A record that gives no day is reported
// with its line and skipped; so is a second record for a day already
// given. Read as every input is (table/table_input.hpp), by the encoding and
// delimiter of the options when given. Gives the exit status it adds: 0,
// kExitDataError or kExitNoInput. Problems go to report as "FILE:LINE" and
// what.
int readVariantFile(const std::string& path, const table::TableOptions& options, VariantPass& pass,
                    const table::Reporter& report);

}  // namespace kestrova::rate
