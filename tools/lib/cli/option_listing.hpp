// A program's option table as text, for the page: a line an option, its
// name and what its value is, a tab between ("--decimals\tvalue").
#pragma once

#include <string>

#include "lib/cli/option_table.hpp"

namespace kestrova::cli {

// flag: true or false; value: one text or number; values: one or more, an
// array on the page; file: a file the program reads, whose bytes the page
// hands over. The positionals are the page's inputs and are not listed.
std::string optionListing(const ProgramTable& program);

}  // namespace kestrova::cli
