// The whole of kestrova-rate from its arguments to its exit status, for its
// main and for the page, which runs it over files it holds.
#pragma once

namespace kestrova::rate {

int rateCommand(int argc, const char* const* argv);

}  // namespace kestrova::rate
