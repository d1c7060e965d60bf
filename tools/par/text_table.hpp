// The table for a terminal: one block per venue, surface and going, the
// distances down and the indices across, columns aligned.
#pragma once

#include <string>
#include <vector>

#include "par/labels.hpp"
#include "par/par_table.hpp"
#include "par/selection.hpp"

namespace kestrova::par {

// rows are parTable(selection).
void appendTextTable(std::string& out, const Selection& selection, const std::vector<ParRow>& rows,
                     const Labels& labels);

}  // namespace kestrova::par
