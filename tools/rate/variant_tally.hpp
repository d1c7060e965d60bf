// The first of the two readings --variant takes.
#pragma once

#include <string>
#include <vector>

#include "rate/file_source.hpp"
#include "rate/rated_input.hpp"
#include "rate/variant_pass.hpp"

namespace kestrova::rate {

// Every rated record of the inputs tallied into the pass, as the second
// reading will meet them: the first input whose header serves both the
// rating and the variant sets the header, later ones must repeat it. Nothing
// is written and nothing said; the second reading says it all. Standard
// input, when kept, is read from there.
void tallyInputs(const std::vector<std::string>& files, const InputOptions& options, VariantPass& pass,
                 FileSource* standardInput);

}  // namespace kestrova::rate
