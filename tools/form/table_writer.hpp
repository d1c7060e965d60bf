// The table written out: as CSV, or aligned for a terminal.
#pragma once

#include <string>
#include <vector>

#include "form/form_table.hpp"

namespace kestrova::form {

// The header and every row, RFC 4180 quoting where needed, LF line ends.
std::string csvText(const FormTable& table);

// One record of it.
void appendCsvRecord(std::string& out, const std::vector<std::string>& cells);

// Columns parted by two blanks, numbers right-aligned, and each horse's
// indices drawn after the indices column on the scale of the whole table.
std::string alignedText(const FormTable& table);

// Lines of cells, the header first, in columns parted by two blanks; a
// column whose numbers flag is set is right-aligned.
std::string alignedLines(const std::vector<std::vector<std::string>>& lines, const std::vector<bool>& numbers);

}  // namespace kestrova::form
