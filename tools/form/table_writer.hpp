// The table written out: as CSV, or aligned for a terminal.
#pragma once

#include <string>

#include "form/form_table.hpp"

namespace kestrova::form {

// The header and every row, RFC 4180 quoting where needed, LF line ends.
std::string csvText(const FormTable& table);

// One record of it.
void appendCsvRecord(std::string& out, const std::vector<std::string>& cells);

// Columns parted by two blanks, numbers right-aligned, and each horse's
// indices drawn after the indices column on the scale of the whole table.
std::string alignedText(const FormTable& table);

}  // namespace kestrova::form
