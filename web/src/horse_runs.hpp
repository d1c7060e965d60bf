// The runs behind the page's chart of a horse's indices.
#pragma once

#include <span>
#include <string>

#include "lib/fitted/line_book.hpp"

namespace kestrova::web {

// Writes every rated run of the named files to standard output, a line a
// run, rated on the user's lines where given; gives the exit status.
int writeHorseRuns(std::span<const std::string> files, bool windowFallback, const fitted::LineBook* lines = nullptr);

}  // namespace kestrova::web
