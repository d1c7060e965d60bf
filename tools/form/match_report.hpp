// What standard error says of a field's matching: each ambiguous name with
// the identifiers that share it, then one line counting each kind.
#pragma once

#include <span>

#include "form/form_table.hpp"
#include "lib/rating/rated_input.hpp"

namespace kestrova::form {

void reportMatches(std::span<const FieldEntry> field, const table::Reporter& report);

}  // namespace kestrova::form
