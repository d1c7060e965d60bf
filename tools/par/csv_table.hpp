// The table as CSV, one row per course, distance and index.
#pragma once

#include <string>
#include <vector>

#include "par/labels.hpp"
#include "par/par_table.hpp"

namespace kestrova::par {

void appendCsvTable(std::string& out, const std::vector<ParRow>& rows, const Labels& labels);

}  // namespace kestrova::par
