// The whole of kestrova-rate from its arguments to its exit status, for its
// main and for the page, which runs it over files it holds.
#pragma once

namespace kestrova::rate {

struct RunTally;

// What the run wrote is counted into tally when one is given.
int rateCommand(int argc, const char* const* argv, RunTally* tally = nullptr);

}  // namespace kestrova::rate
