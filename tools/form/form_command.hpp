// The whole of kestrova-form from its arguments to its exit status, for its
// main and for the page, which runs it over files it holds.
#pragma once

namespace kestrova::form {

struct FormTally;

// What the run wrote is counted into tally when one is given.
int formCommand(int argc, const char* const* argv, FormTally* tally = nullptr);

}  // namespace kestrova::form
