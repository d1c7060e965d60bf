// The runs behind the page's chart of a horse's indices.
#pragma once

#include <span>
#include <string>

namespace kestrova::web {

// Writes every rated run of the named files to standard output, a line a
// run; gives the exit status.
int writeHorseRuns(std::span<const std::string> files, bool windowFallback);

}  // namespace kestrova::web
